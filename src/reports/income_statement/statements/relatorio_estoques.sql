-- "ESTOQUES": stock of goods for resale (tipo_material 'P', not applied
-- directly) in warehouses 4 and 8 of the company, on the day before the period
-- starts and on its last day, summed per group. A material with several
-- products is counted once per product, one with none once.
--
-- The stock routines run once per warehouse, material and date, before the
-- products multiply the rows. The quantity is the balance row of
-- zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual and the weight the
-- balance of zepra_mat.estoque_atual_almoxarifado: the ERP keeps them apart
-- (pieces counted and weighed), so each comes from its own routine.
--
-- One row per document as the detail lists show it, before any sum; the
-- report's statement sums them per group through relatorio_ramo.sql.
with saldo as materialized (
  select es.codigo_almoxarifado,
         es.codigo_material,
         (select sa.quantidade
            from zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(
                   al.codigo_empresa, es.codigo_almoxarifado, es.codigo_material,
                   cast(:data_inicial as date) - 1) sa) as quantidade_inicial,
         zepra_mat.estoque_atual_almoxarifado(
           es.codigo_material, es.codigo_almoxarifado, cast(:data_inicial as date) - 1) as saldo_inicial,
         zepra_mat.custo_medio(
           es.codigo_material, cast(:data_inicial as date) - 1, al.codigo_empresa) as custo_inicial,
         (select sa.quantidade
            from zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(
                   al.codigo_empresa, es.codigo_almoxarifado, es.codigo_material,
                   cast(:data_final as date)) sa) as quantidade_final,
         zepra_mat.estoque_atual_almoxarifado(
           es.codigo_material, es.codigo_almoxarifado, cast(:data_final as date)) as saldo_final,
         zepra_mat.custo_medio(
           es.codigo_material, cast(:data_final as date), al.codigo_empresa) as custo_final
    from zepra_mat.almoxarifado al
    join zepra_mat.estoque es
      on es.codigo_almoxarifado = al.codigo_almoxarifado
    join zepra_mat.material m
      on m.codigo_material = es.codigo_material
   where al.codigo_almoxarifado in (4, 8)
     and al.codigo_empresa = :codigo_empresa
     and m.tipo_material = 'P'
     and m.aplicacao_direta <> 1
)
select 'SALDO DE ESTOQUE' as tipo_documento,
       cast(m.codigo_material as text) as numero_documento,
       cast(null as date) as data_documento,
       al.codigo_empresa as empresa_documento,
       m.descricao as participante,
       g.codigo_grupo,
       g.nome as nome_grupo,
       g.codigo_familia,
       s.quantidade_estoque_inicial as quantidade_estoque_inicial,
       s.peso_estoque_inicial as peso_estoque_inicial,
       s.valor_estoque_inicial as valor_estoque_inicial,
       0 as compra_quantidade,
       0 as compra_peso,
       0 as compra_valor,
       0 as venda_quantidade,
       0 as venda_peso,
       0 as venda_valor,
       s.quantidade_estoque_final as quantidade_estoque_final,
       s.peso_estoque_final as peso_estoque_final,
       s.valor_estoque_final as valor_estoque_final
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
  join saldo e
    on e.codigo_almoxarifado = al.codigo_almoxarifado
   and e.codigo_material = m.codigo_material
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
