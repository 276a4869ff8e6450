-- "BAIXA CANCELAMENTO - FORNECEDORES (exceto conversoes e devolucoes)":
-- write-offs of the company's payable titles in the period by any type but
-- settlement for value ('V'), apportioned to the cost line and rounded to the
-- cent per line. Write-offs that settle a purchase return are left out.
--
-- Payable titles (advances 'A' left out) are read with their supplier and
-- their cost lines on the suppliers account (57): a title counts once per
-- such line, and apportioned amounts go by the line's share of the title.
--
-- One row per document as the detail lists show it, before any sum; the
-- report's statement sums them through lucro_bruto_ramo.sql.
select 'BAIXA TITULO PAGAR' as tipo_documento,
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
       round(pg.valor_bruto * (ctp.valor / t.valor), 2) as baixa_cancelamento_pagar,
       cast(null as numeric) as descontos_obtidos,
       cast(null as numeric) as juros_pagos,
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
  join zepra_fin.pagamento_fatura pg
    on pg.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  join zepra_fin.tipo_baixa tb
    on tb.codigo_tipo_baixa = pg.codigo_tipo_baixa
 where t.origem <> 'A'
   and t.codigo_empresa = :codigo_empresa
   and tb.tipo <> 'V'
   and not exists (select 1
                    from zepra_mat.nota_devolucao_abatimento nda
                   where nda.id_pagamento_fatura = pg.id_pagamento_fatura)
   and pg.data between :data_inicial and :data_final
