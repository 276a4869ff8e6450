-- "DEVOLUCAO COMPRAS": issued outgoing notes of the period that return goods
-- to suppliers, once per return record, for every company.
--
-- One row per document as the detail lists show it, before any sum; the
-- report's statement sums them through lucro_bruto_ramo.sql.
select 'DEVOLUCAO DE COMPRA' as tipo_documento,
       cast(ns.nota_saida as text) as numero_documento,
       ns.data_emissao as data_documento,
       ns.codigo_empresa as empresa_documento,
       f.razao_social as participante,
       cast(null as numeric) as receitas_vendas,
       cast(null as numeric) as devolucao_vendas,
       cast(null as numeric) as estoque_inicial,
       cast(null as numeric) as compras,
       ns.valor_total as devolucao_compras,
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
       cast(null as numeric) as ajustes_cc
  from zepra_mat.nota_devolucao d
  join zepra_mat.nota_saida ns
    on ns.sequencial_nota_saida = d.sequencial_nota_saida
  left join zepra_mat.fornecedor f
    on f.codigo_fornecedor = ns.codigo_fornecedor
 where ns.situacao = 'I'
   and ns.data_emissao between :data_inicial and :data_final
