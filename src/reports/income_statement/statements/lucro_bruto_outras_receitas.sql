-- "OUTRAS RECEITAS": the company's sundry receivable titles ('D') issued in
-- the period.
--
-- Receivable titles are read with their customer, collection kind and
-- ledger account (all required) and with their linked outgoing notes, if any:
-- a title counts once per linked note, and not at all when its only notes are
-- in another situation than issued ('I').
--
-- The period's titles drive the statement (a CTE of their own), however long
-- the history behind them.
--
-- One row per document as the detail lists show it, before any sum; the
-- report's statement sums them through lucro_bruto_ramo.sql.
with titulo as materialized (
  select t.*
    from zepra_fin.titulo_receber t
   where t.origem = 'D'
     and t.data_emissao between :data_inicial and :data_final
     and t.codigo_empresa = :codigo_empresa
)
select 'TITULO RECEBER DIVERSOS' as tipo_documento,
       t.numero_titulo as numero_documento,
       t.data_emissao as data_documento,
       t.codigo_empresa as empresa_documento,
       c.razao_social as participante,
       cast(null as numeric) as receitas_vendas,
       cast(null as numeric) as devolucao_vendas,
       cast(null as numeric) as estoque_inicial,
       cast(null as numeric) as compras,
       cast(null as numeric) as devolucao_compras,
       cast(null as numeric) as estoque_final,
       cast(null as numeric) as descontos_concedidos,
       cast(null as numeric) as juros_cobrados,
       cast(null as numeric) as abatimento_concedido,
       cast(null as numeric) as abatimento_acordo,
       cast(null as numeric) as baixa_cancelamento,
       cast(null as numeric) as baixa_cancelamento_pagar,
       cast(null as numeric) as descontos_obtidos,
       cast(null as numeric) as juros_pagos,
       t.valor as receitas_diversas,
       cast(null as numeric) as ajustes_cc
  from titulo t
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
