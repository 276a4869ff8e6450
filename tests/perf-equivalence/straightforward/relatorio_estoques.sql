-- "ESTOQUES": stock of goods for resale (tipo_material 'P', not applied
-- directly) in warehouses 4 and 8 of the company, on the day before the period
-- starts and on its last day, summed per group. A material with several
-- products is counted once per product, one with none once.
select g.codigo_grupo,
       g.nome as nome_grupo,
       g.codigo_familia,
       sum(s.quantidade_estoque_inicial) as quantidade_estoque_inicial,
       sum(s.peso_estoque_inicial) as peso_estoque_inicial,
       sum(s.valor_estoque_inicial) as valor_estoque_inicial,
       0 as compra_quantidade,
       0 as compra_peso,
       0 as compra_valor,
       0 as venda_quantidade,
       0 as venda_peso,
       0 as venda_valor,
       sum(s.quantidade_estoque_final) as quantidade_estoque_final,
       sum(s.peso_estoque_final) as peso_estoque_final,
       sum(s.valor_estoque_final) as valor_estoque_final
  from zepra_mat.almoxarifado al
  join zepra_mat.estoque es
    on es.codigo_almoxarifado = al.codigo_almoxarifado
  join zepra_mat.material m
    on m.codigo_material = es.codigo_material
  join zepra_mat.grupo g
    on g.codigo_grupo = m.codigo_grupo
  join zepra_mat.familia f
    on f.codigo_familia = g.codigo_familia
   and f.codigo_familia = m.codigo_familia
  left join zepra_ven.produto pr
    on pr.codigo_material = m.codigo_material
 cross join lateral (
       -- Each stock routine runs once per row and date; OFFSET 0 keeps the
       -- planner from copying the calls into every expression that uses them.
       select (select sa.quantidade
                 from zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(
                        al.codigo_empresa, al.codigo_almoxarifado, m.codigo_material,
                        cast(:data_inicial as date) - 1) sa) as quantidade_inicial,
              zepra_mat.estoque_atual_almoxarifado(
                m.codigo_material, al.codigo_almoxarifado, cast(:data_inicial as date) - 1) as saldo_inicial,
              zepra_mat.custo_medio(
                m.codigo_material, cast(:data_inicial as date) - 1, al.codigo_empresa) as custo_inicial,
              (select sa.quantidade
                 from zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(
                        al.codigo_empresa, al.codigo_almoxarifado, m.codigo_material,
                        cast(:data_final as date)) sa) as quantidade_final,
              zepra_mat.estoque_atual_almoxarifado(
                m.codigo_material, al.codigo_almoxarifado, cast(:data_final as date)) as saldo_final,
              zepra_mat.custo_medio(
                m.codigo_material, cast(:data_final as date), al.codigo_empresa) as custo_final
       offset 0) e
 cross join lateral (
       select e.quantidade_inicial as quantidade_estoque_inicial,
              coalesce(e.saldo_inicial, 0) as peso_estoque_inicial,
              round(coalesce(e.custo_inicial * e.saldo_inicial, 0), 6) as valor_estoque_inicial,
              e.quantidade_final as quantidade_estoque_final,
              coalesce(e.saldo_final, 0) as peso_estoque_final,
              round(coalesce(e.custo_final * e.saldo_final, 0), 6) as valor_estoque_final) s
 where al.codigo_almoxarifado in (4, 8)
   and al.codigo_empresa = :codigo_empresa
   and m.tipo_material = 'P'
   and m.aplicacao_direta <> 1
 group by g.codigo_grupo, g.nome, g.codigo_familia
having sum(s.quantidade_estoque_inicial) <> 0
    or sum(s.peso_estoque_inicial) <> 0
    or sum(s.valor_estoque_inicial) <> 0
    or sum(s.quantidade_estoque_final) <> 0
    or sum(s.peso_estoque_final) <> 0
    or sum(s.valor_estoque_final) <> 0
