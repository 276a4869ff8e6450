-- "BAIXA TIPO CANCELAMENTO": write-offs of the company's receivable titles in
-- the period by any type but settlement for value ('V').
--
-- Receivable titles are read with their customer, collection kind and
-- ledger account (all required) and with their linked outgoing notes, if any:
-- a title counts once per linked note, and not at all when its only notes are
-- in another situation than issued ('I').
--
-- The period's write-offs drive the statement: fenced off in a CTE of their
-- own, they are the few rows the titles are looked up from, however long the
-- title history behind them.
--
-- One row per document as the detail lists show it, before any sum; the
-- report's statement sums them through lucro_bruto_ramo.sql.
with baixa as materialized (
  select r.sequencial_titulo_receber,
         r.data,
         r.valor_bruto
    from zepra_fin.recebimento_fatura r
    join zepra_fin.tipo_baixa tb
      on tb.codigo_tipo_baixa = r.codigo_tipo_baixa
   where r.data between :data_inicial and :data_final
     and tb.tipo <> 'V'
)
select 'BAIXA TITULO RECEBER' as tipo_documento,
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
       cast(null as numeric) as juros_cobrados,
       cast(null as numeric) as abatimento_concedido,
       cast(null as numeric) as abatimento_acordo,
       r.valor_bruto as baixa_cancelamento,
       cast(null as numeric) as baixa_cancelamento_pagar,
       cast(null as numeric) as descontos_obtidos,
       cast(null as numeric) as juros_pagos,
       cast(null as numeric) as receitas_diversas,
       cast(null as numeric) as ajustes_cc
  from baixa r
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
  join zepra_fin.especie_titulo et
    on et.sequencial_especie_titulo = t.sequencial_especie_titulo
 where coalesce(ns.situacao, 'I') = 'I'
   and t.codigo_empresa = :codigo_empresa
   and t.origem in ('F', 'O', 'D')
