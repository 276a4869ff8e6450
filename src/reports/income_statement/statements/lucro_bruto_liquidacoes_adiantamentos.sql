-- "LIQUIDACOES - ADTO CLIENTES E CREDITOS INDEFINIDOS": receipts of the
-- company's receivable titles in the period settled through a customer
-- advance or an unidentified credit, as surcharges net of discounts (null
-- when either sum is null).
--
-- Receivable titles are read with their customer, collection kind and
-- ledger account (all required) and with their linked outgoing notes, if any:
-- a title counts once per linked note, and not at all when its only notes are
-- in another situation than issued ('I').
--
-- The period's receipts drive the statement: fenced off in a CTE of their
-- own (one row per credit each settled), they are the few rows the titles
-- are looked up from, however long the title history behind them.
--
-- One row per document as the detail lists show it, before any sum; the
-- report's statement sums them through lucro_bruto_ramo.sql.
with recebimento as materialized (
  select r.sequencial_titulo_receber,
         r.data,
         r.desconto1,
         r.desconto2,
         r.acrescimo1,
         r.acrescimo2
    from zepra_fin.recebimento_titulo r
    join zepra_fin.tipo_baixa tb
      on tb.codigo_tipo_baixa = r.codigo_tipo_baixa
    join zepra_fin.credito_identificado cid
      on cid.id_recebimento_titulo = r.id_recebimento_titulo
    join zepra_fin.credito_indefinido ci
      on ci.id_credito_indefinido = cid.id_credito_indefinido
    join zepra_fin.movimento_bancario m
      on m.sequencial_movimento_bancario = ci.sequencial_movimento_bancario
    join zepra_fin.conta_corrente cc
      on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
   where r.data between :data_inicial and :data_final
)
select 'RECEBIMENTO COM CREDITO' as tipo_documento,
       t.numero_titulo as numero_documento,
       r.data as data_documento,
       t.codigo_empresa as empresa_documento,
       c.razao_social as participante,
       cast(null as numeric) as receitas_vendas,
       cast(null as numeric) as devolucao_vendas,
       cast(null as numeric) as estoque_inicial,
       cast(null as numeric) as compras,
       cast(null as numeric) as devolucao_compras,
       cast(null as numeric) as estoque_final,
       cast(null as numeric) as descontos_concedidos,
       -- The branch gives its surcharges less its discounts, nothing when
       -- either has no amount at all: each row carries its own part, or
       -- none when the branch as a whole gives nothing.
       case when count(r.acrescimo1 + r.acrescimo2) over () > 0
             and count(r.desconto1 + r.desconto2) over () > 0
            then coalesce(r.acrescimo1 + r.acrescimo2, 0) - coalesce(r.desconto1 + r.desconto2, 0)
       end as juros_cobrados,
       cast(null as numeric) as abatimento_concedido,
       cast(null as numeric) as abatimento_acordo,
       cast(null as numeric) as baixa_cancelamento,
       cast(null as numeric) as baixa_cancelamento_pagar,
       cast(null as numeric) as descontos_obtidos,
       cast(null as numeric) as juros_pagos,
       cast(null as numeric) as receitas_diversas,
       cast(null as numeric) as ajustes_cc
  from recebimento r
 -- The title of each row, as an index probe: OFFSET 0 keeps the planner from
 -- turning the lookup into a join that hashes the whole title history.
 cross join lateral (
       select t.*
         from zepra_fin.titulo_receber t
        where t.sequencial_titulo_receber = r.sequencial_titulo_receber
       offset 0) t
  join zepra_fin.cliente c
    on c.codigo_cliente = t.codigo_cliente
  join zepra_fin.especie_cobranca es
    on es.id_especie_cobranca = t.id_especie_cobranca
  join zepra_fis.conta_contabil e
    on e.conta = t.codigo_empenho
 -- The title's notes as the left join of its links and notes gives them,
 -- looked up per title: one row per link, one empty row without links.
 cross join lateral (
       select ns.situacao
         from zepra_fin.relacionamento_titulo_receber rt
         left join zepra_mat.nota_saida ns
           on ns.sequencial_nota_saida = rt.sequencial_nota_saida
        where rt.sequencial_titulo_receber = t.sequencial_titulo_receber
       union all
       select null
        where not exists (select 1
                            from zepra_fin.relacionamento_titulo_receber rt
                           where rt.sequencial_titulo_receber = t.sequencial_titulo_receber)) ns
 where coalesce(ns.situacao, 'I') = 'I'
   and t.codigo_empresa = :codigo_empresa
   and t.origem in ('F', 'O', 'D')
