-- "LIQUIDACOES - ADTO CLIENTES E CREDITOS INDEFINIDOS": receipts of the
-- company's receivable titles in the period settled through a customer
-- advance or an unidentified credit, as surcharges net of discounts (null
-- when either sum is null).
--
-- Receivable titles are read with their customer, collection kind and
-- ledger account (all required) and with their linked outgoing notes, if any:
-- a title counts once per linked note, and not at all when its only notes are
-- in another situation than issued ('I').
select cast(null as numeric) as receitas_vendas,
       cast(null as numeric) as devolucao_vendas,
       cast(null as numeric) as estoque_inicial,
       cast(null as numeric) as compras,
       cast(null as numeric) as devolucao_compras,
       cast(null as numeric) as estoque_final,
       cast(null as numeric) as descontos_concedidos,
       sum(r.acrescimo1 + r.acrescimo2) - sum(r.desconto1 + r.desconto2) as juros_cobrados,
       cast(null as numeric) as abatimento_concedido,
       cast(null as numeric) as abatimento_acordo,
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
  join zepra_fin.recebimento_titulo r
    on r.sequencial_titulo_receber = t.sequencial_titulo_receber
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
 where coalesce(ns.situacao, 'I') = 'I'
   and t.codigo_empresa = :codigo_empresa
   and t.origem in ('F', 'O', 'D')
   and r.data between :data_inicial and :data_final
