-- "ABATIMENTOS - ACORDO COMERCIAL": rebates granted by the commercial
-- agreement instruction (36) in the period, of every company; the amount is
-- the instruction's complement read as a number (an empty one is no amount).
--
-- Receivable titles are read with their customer, collection kind and
-- ledger account (all required) and with their linked outgoing notes, if any:
-- a title counts once per linked note, and not at all when its only notes are
-- in another situation than issued ('I').
--
-- One row per document as the detail lists show it, before any sum; the
-- report's statement sums them through lucro_bruto_ramo.sql.
select 'ABATIMENTO TITULO RECEBER' as tipo_documento,
       t.numero_titulo as numero_documento,
       i.data as data_documento,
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
       cast(nullif(i.complemento, '') as numeric) as abatimento_acordo,
       cast(null as numeric) as baixa_cancelamento,
       cast(null as numeric) as baixa_cancelamento_pagar,
       cast(null as numeric) as descontos_obtidos,
       cast(null as numeric) as juros_pagos,
       cast(null as numeric) as receitas_diversas,
       cast(null as numeric) as ajustes_cc
  from zepra_fin.titulo_receber t
  join zepra_fin.cliente c
    on c.codigo_cliente = t.codigo_cliente
  join zepra_fin.especie_cobranca es
    on es.id_especie_cobranca = t.id_especie_cobranca
  join zepra_fis.conta_contabil e
    on e.conta = t.codigo_empenho
  left join zepra_fin.relacionamento_titulo_receber rt
    on rt.sequencial_titulo_receber = t.sequencial_titulo_receber
  left join zepra_mat.nota_saida ns
    on ns.sequencial_nota_saida = rt.sequencial_nota_saida
  join zepra_fin.instrucao_titulo i
    on i.sequencial_titulo_receber = t.sequencial_titulo_receber
  join zepra_fin.instrucao_cobranca ic
    on ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
 where coalesce(ns.situacao, 'I') = 'I'
   and t.origem in ('F', 'O', 'D')
   and i.data between :data_inicial and :data_final
   and ic.campo_modificacao = 'A'
   and ic.tipo_modificacao = 'A'
   and ic.codigo_instrucao_cobranca = 36
