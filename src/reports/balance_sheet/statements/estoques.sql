-- "ESTOQUES": saleable stock of warehouses 4 and 8 at the base date, quantity
-- times average cost, one line per warehouse. A material counts once per
-- sales product that carries it; it needs a consistent group and family and
-- is left out when consumed where it is bought (aplicacao_direta 1, or not
-- known). One row per warehouse, material and product; each row is brought
-- to 6 decimals, the line's total to 2.
with saldo as materialized (
  -- The stock routines run once per warehouse and material, before the
  -- products multiply the rows.
  select es.codigo_almoxarifado,
         es.codigo_material,
         round(coalesce(zepra_mat.estoque_atual_almoxarifado(es.codigo_material, es.codigo_almoxarifado, :data_base)
                        * zepra_mat.custo_medio(es.codigo_material, :data_base, al.codigo_empresa), 0), 6) as saldo_estoque
    from zepra_mat.almoxarifado al
    join zepra_mat.estoque es on es.codigo_almoxarifado = al.codigo_almoxarifado
    join zepra_mat.material m on m.codigo_material = es.codigo_material
   where al.codigo_almoxarifado in (4, 8)
     and al.codigo_empresa = case when coalesce(:codigo_empresa, 0) = 0 then al.codigo_empresa
                                  else :codigo_empresa end
     and m.aplicacao_direta <> 1
)
select 1 as codigo_grande_grupo,
       'ATIVO' as descricao_grande_grupo,
       103 as codigo_grupo,
       'ESTOQUES' as descricao_grupo,
       'E' as origem,
       al.codigo_almoxarifado as codigo_subgrupo,
       al.nome as descricao_subgrupo,
       null::text as detalhes_1,
       null::text as detalhes_2,
       null::text as linha,
       1 as sinal,
       2 as casas_soma,
       false as omite_zero,
       'SALDO DE ESTOQUE' as tipo_documento,
       cast(m.codigo_material as text) as numero_documento,
       cast(null as date) as data_documento,
       al.codigo_empresa as empresa_documento,
       m.descricao as participante,
       sa.saldo_estoque as valor
  from zepra_mat.almoxarifado al
  join zepra_mat.estoque es on es.codigo_almoxarifado = al.codigo_almoxarifado
  join zepra_mat.material m on m.codigo_material = es.codigo_material
  join zepra_mat.grupo g on g.codigo_grupo = m.codigo_grupo
  join zepra_mat.familia f on f.codigo_familia = m.codigo_familia
                          and f.codigo_familia = g.codigo_familia
  join zepra_ven.produto pr on pr.codigo_material = m.codigo_material
  join saldo sa on sa.codigo_almoxarifado = al.codigo_almoxarifado
               and sa.codigo_material = m.codigo_material
 where al.codigo_almoxarifado in (4, 8)
   and al.codigo_empresa = case when coalesce(:codigo_empresa, 0) = 0 then al.codigo_empresa
                                else :codigo_empresa end
   and m.aplicacao_direta <> 1
