-- "LIQUIDACOES FORNECEDORES": discounts obtained and surcharges paid on the
-- payments of the company's payable titles in the period. Discounts are
-- apportioned to the cost line and rounded to the cent per line; surcharges
-- count whole once per line.
--
-- Payable titles (advances 'A' left out) are read with their supplier and
-- their cost lines on the suppliers account (57): a title counts once per
-- such line, and apportioned amounts go by the line's share of the title.
--
-- One row per document as the detail lists show it, before any sum; the
-- report's statement sums them through lucro_bruto_ramo.sql.
select 'PAGAMENTO TITULO' as tipo_documento,
       t.numero_titulo as numero_documento,
       pg.data as data_documento,
       t.codigo_empresa as empresa_documento,
       f.razao_social as participante,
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
       round((pg.desconto1 + pg.desconto2) * (ctp.valor / t.valor), 2) as descontos_obtidos,
       pg.acrescimo1 + pg.acrescimo2 as juros_pagos,
       cast(null as numeric) as receitas_diversas,
       cast(null as numeric) as ajustes_cc
  from zepra_fin.titulo_pagar t
  join zepra_fin.custo_titulo_pagar ctp
    on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
   and ctp.codigo_empenho = 57
  join zepra_fis.conta_contabil c
    on c.conta = ctp.codigo_empenho
  join zepra_mat.fornecedor f
    on f.codigo_fornecedor = t.codigo_fornecedor
  join zepra_fin.pagamento_titulo pg
    on pg.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  join zepra_fin.movimento_bancario m
    on m.sequencial_movimento_bancario = pg.sequencial_movimento_bancario
  join zepra_fin.conta_corrente cc
    on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  join zepra_fin.tipo_baixa tb
    on tb.codigo_tipo_baixa = pg.codigo_tipo_baixa
 where t.origem <> 'A'
   and t.codigo_empresa = :codigo_empresa
   and pg.data between :data_inicial and :data_final
