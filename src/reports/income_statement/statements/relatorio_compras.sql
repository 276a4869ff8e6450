-- "COMPRAS": items of the finished entry notes of company 1 entered in the
-- period (company 1 buys for the whole group, whatever company is asked for).
-- An item counts once per title of its note and per suppliers-account (57)
-- cost line of that title, its value apportioned first to the title by the
-- title's share of the note, then to the cost line by its share of the title.
--
-- The weight is the quantity in the material's stock unit, as
-- zepra_mat.pkg_conta_corrente_estoque_quantidade_convertida gives it. The
-- period's items are picked first and the routine runs once per item, not
-- once per title and cost line the item is repeated for.
--
-- One row per document as the detail lists show it, before any sum; the
-- report's statement sums them per group through relatorio_ramo.sql.
with item as materialized (
  select n.sequencial_nota_entrada,
         n.nota_entrada,
         n.data_entrada,
         n.codigo_empresa,
         n.codigo_fornecedor,
         n.valor_total,
         i.codigo_material,
         i.quantidade,
         zepra_mat.pkg_conta_corrente_estoque_quantidade_convertida(
           i.codigo_material, i.quantidade, i.unidade_entrada) as peso,
         coalesce(i.valor_mercadoria, 0)
         + coalesce(i.valor_ipi, 0)
         + coalesce(i.valor_icms_st, 0)
         + coalesce(i.valor_frete, 0)
         + coalesce(i.despesas_acessorias, 0)
         - coalesce(i.desconto_nota, 0) as valor_bruto
    from zepra_mat.nota_entrada n
    join zepra_mat.categoria_nota_entrada c
      on c.sequencial_categoria_entrada = n.sequencial_categoria_entrada
    join zepra_mat.item_entrada i
      on i.sequencial_nota_entrada = n.sequencial_nota_entrada
   where n.situacao = 'F'
     and n.data_entrada between :data_inicial and :data_final
     and n.codigo_empresa = 1
)
select 'NOTA DE ENTRADA' as tipo_documento,
       cast(i.nota_entrada as text) as numero_documento,
       i.data_entrada as data_documento,
       i.codigo_empresa as empresa_documento,
       -- A lookup of its own, not a join: the report's statement, which does
       -- not read the name, plans as if it were not there.
       (select fo.razao_social
          from zepra_mat.fornecedor fo
         where fo.codigo_fornecedor = i.codigo_fornecedor) as participante,
       g.codigo_grupo,
       g.nome as nome_grupo,
       f.codigo_familia,
       0 as quantidade_estoque_inicial,
       0 as peso_estoque_inicial,
       0 as valor_estoque_inicial,
       i.quantidade as compra_quantidade,
       i.peso as compra_peso,
       i.valor_bruto
       * (t.valor / i.valor_total)
       * (ctp.valor / t.valor) as compra_valor,
       0 as venda_quantidade,
       0 as venda_peso,
       0 as venda_valor,
       0 as quantidade_estoque_final,
       0 as peso_estoque_final,
       0 as valor_estoque_final
  from item i
  join zepra_mat.material m
    on m.codigo_material = i.codigo_material
  join zepra_mat.grupo g
    on g.codigo_grupo = m.codigo_grupo
   and g.codigo_familia = m.codigo_familia
  join zepra_mat.familia f
    on f.codigo_familia = g.codigo_familia
  join zepra_fin.titulo_pagar t
    on t.sequencial_nota_entrada = i.sequencial_nota_entrada
  join zepra_fin.custo_titulo_pagar ctp
    on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
   and ctp.codigo_empenho = 57
