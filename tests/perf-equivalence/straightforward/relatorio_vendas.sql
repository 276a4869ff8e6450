-- "VENDAS": sale titles (origem 'F') of the company issued in the period,
-- spread over the items of the electronic invoice of each linked note by the
-- item's share of the note total. A title without a note counts whole under
-- "TITULOS AVULSOS" (no family, no group), as do the items whose material
-- reaches no group; a title whose note is in any situation but issued ('I')
-- is left out. A note without invoice or items gives a null value.
select g.codigo_grupo,
       coalesce(g.nome, 'TITULOS AVULSOS') as nome_grupo,
       g.codigo_familia,
       0 as quantidade_estoque_inicial,
       0 as peso_estoque_inicial,
       0 as valor_estoque_inicial,
       0 as compra_quantidade,
       0 as compra_peso,
       0 as compra_valor,
       sum(v.quantidade) as venda_quantidade,
       sum(v.peso) as venda_peso,
       sum(v.valor) as venda_valor,
       0 as quantidade_estoque_final,
       0 as peso_estoque_final,
       0 as valor_estoque_final
  from zepra_fin.titulo_receber t
  left join zepra_fin.relacionamento_titulo_receber rt
    on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
  left join zepra_mat.nota_saida ns
    on ns.sequencial_nota_saida = rt.sequencial_nota_saida
  left join zepra_nfe.nota_fiscal nfe
    on nfe.id_nota_fiscal = ns.id_nota_fiscal
  left join zepra_nfe.item_nota inf
    on inf.id_nota_fiscal = nfe.id_nota_fiscal
  left join zepra_mat.material m
    on m.codigo_material = inf.codigo_material
  left join zepra_mat.grupo g
    on g.codigo_grupo = m.codigo_grupo
   and g.codigo_familia = m.codigo_familia
 cross join lateral (
       select inf.quantidade_volumes as quantidade,
              inf.quantidade as peso,
              case when ns.nota_saida is null then t.valor
                   else t.valor * (inf.total_item / ns.valor_total)
              end as valor) v
 where t.origem = 'F'
   and t.data_emissao between :data_inicial and :data_final
   and t.codigo_empresa = :codigo_empresa
   and coalesce(ns.situacao, 'I') = 'I'
 group by g.codigo_familia, g.codigo_grupo, coalesce(g.nome, 'TITULOS AVULSOS')
having sum(v.quantidade) <> 0
    or sum(v.peso) <> 0
    or sum(v.valor) <> 0
