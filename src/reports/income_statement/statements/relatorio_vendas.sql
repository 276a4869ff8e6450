-- "VENDAS": sale titles (origem 'F') of the company issued in the period,
-- spread over the items of the electronic invoice of each linked note by the
-- item's share of the note total. A title without a note counts whole under
-- "TITULOS AVULSOS" (no family, no group), as do the items whose material
-- reaches no group; a title whose note is in any situation but issued ('I')
-- is left out. A note without invoice or items gives a null value.
--
-- The period's titles drive the statement: fenced off in a CTE of their own,
-- they are the few rows the notes and invoices are looked up from, however
-- long the history behind them.
--
-- One row per document as the detail lists show it, before any sum; the
-- report's statement sums them per group through relatorio_ramo.sql.
with titulo as materialized (
  select t.sequencial_titulo_receber,
         t.numero_titulo,
         t.data_emissao,
         t.codigo_empresa,
         t.codigo_cliente,
         t.valor
    from zepra_fin.titulo_receber t
   where t.origem = 'F'
     and t.data_emissao between :data_inicial and :data_final
     and t.codigo_empresa = :codigo_empresa
)
select 'TITULO RECEBER (VENDA)' as tipo_documento,
       t.numero_titulo as numero_documento,
       t.data_emissao as data_documento,
       t.codigo_empresa as empresa_documento,
       -- A lookup of its own, not a join: the report's statement, which does
       -- not read the name, plans as if it were not there.
       (select cl.razao_social
          from zepra_fin.cliente cl
         where cl.codigo_cliente = t.codigo_cliente) as participante,
       g.codigo_grupo,
       coalesce(g.nome, 'TITULOS AVULSOS') as nome_grupo,
       g.codigo_familia,
       0 as quantidade_estoque_inicial,
       0 as peso_estoque_inicial,
       0 as valor_estoque_inicial,
       0 as compra_quantidade,
       0 as compra_peso,
       0 as compra_valor,
       v.quantidade as venda_quantidade,
       v.peso as venda_peso,
       v.valor as venda_valor,
       0 as quantidade_estoque_final,
       0 as peso_estoque_final,
       0 as valor_estoque_final
  from titulo t
 -- The title's notes as the left join of its links and notes gives them,
 -- looked up per title: one row per link, one empty row without links.
 cross join lateral (
       select ns.situacao, ns.nota_saida, ns.valor_total, ns.id_nota_fiscal
         from zepra_fin.relacionamento_titulo_receber rt
         left join zepra_mat.nota_saida ns
           on ns.sequencial_nota_saida = rt.sequencial_nota_saida
        where rt.sequencial_titulo_receber = t.sequencial_titulo_receber
       union all
       select null, null, null, null
        where not exists (select 1
                            from zepra_fin.relacionamento_titulo_receber rt
                           where rt.sequencial_titulo_receber = t.sequencial_titulo_receber)) ns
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
 where coalesce(ns.situacao, 'I') = 'I'
