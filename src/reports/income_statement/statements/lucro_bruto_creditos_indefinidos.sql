-- "CREDITOS INDEFINIDOS - DIFERENCA": per bank movement of the company's
-- current accounts in the period and per customer advance ('A') or
-- unidentified credit ('I') registered on it, the part of the movement that
-- the credit does not take up.
--
-- One row per document as the detail lists show it, before any sum; the
-- report's statement sums them through lucro_bruto_ramo.sql.
select 'CREDITO INDEFINIDO' as tipo_documento,
       coalesce(m.documento, cast(m.sequencial_movimento_bancario as text)) as numero_documento,
       m.data as data_documento,
       cc.codigo_empresa as empresa_documento,
       cc.nome as participante,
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
       cast(null as numeric) as receitas_diversas,
       m.valor - ci.valor as ajustes_cc
  from zepra_fin.movimento_bancario m
  join zepra_fin.especie_movimento e
    on e.codigo_especie_movimento = m.codigo_especie_movimento
  join zepra_fin.historico_bancario h
    on h.codigo_historico_bancario = m.codigo_historico
  join zepra_fin.conta_corrente cc
    on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  join zepra_fin.credito_indefinido ci
    on ci.sequencial_movimento_bancario = m.sequencial_movimento_bancario
 where cc.codigo_empresa = :codigo_empresa
   and ci.tipo in ('A', 'I')
   and m.data between :data_inicial and :data_final
