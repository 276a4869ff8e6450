-- Stock movements: the opening inventory (nine weeks of sales) and one
-- movement per stock item of every posted incoming note and every issued
-- outgoing note, in the material's stock unit.

INSERT INTO zepra_mat.movimento_estoque
  (id_movimento_estoque, codigo_almoxarifado, codigo_material, data, tipo, quantidade, origem, documento)
SELECT row_number() OVER (ORDER BY x.data, x.origem, x.documento, x.codigo_material, x.codigo_almoxarifado, x.ordem),
       x.codigo_almoxarifado, x.codigo_material, x.data, x.tipo, x.quantidade, x.origem, x.documento
  FROM (
    SELECT e.codigo_almoxarifado, e.codigo_material, date :'inicio' - 1 AS data, 'E' AS tipo,
           coalesce(p.fator * greatest(w.taxa * :scale * 45, 150), 200) AS quantidade, 'IN' AS origem, NULL::numeric AS documento, 0 AS ordem
      FROM zepra_mat.estoque e
      LEFT JOIN produto_base p ON p.codigo_material = e.codigo_material
      LEFT JOIN (VALUES (4, 7.0), (8, 3.0), (5, 2.4), (6, 1.6)) w(almoxarifado, taxa) ON w.almoxarifado = e.codigo_almoxarifado
    UNION ALL
    SELECT n.codigo_almoxarifado, i.codigo_material, n.data_entrada, 'E',
           zepra_mat.pkg_conta_corrente_estoque_quantidade_convertida(i.codigo_material, i.quantidade, i.unidade_entrada),
           'NE', n.sequencial_nota_entrada, i.sequencial_item_entrada
      FROM zepra_mat.nota_entrada n
      JOIN zepra_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada
     WHERE n.situacao = 'F' AND n.codigo_almoxarifado IS NOT NULL
    UNION ALL
    SELECT n.codigo_almoxarifado, i.codigo_material, n.data_emissao, 'S', i.quantidade, 'NS', n.sequencial_nota_saida, i.id_item_nota
      FROM zepra_mat.nota_saida n
      JOIN zepra_nfe.item_nota i ON i.id_nota_fiscal = n.id_nota_fiscal
     WHERE n.situacao = 'I' AND n.codigo_almoxarifado IS NOT NULL
  ) x;
