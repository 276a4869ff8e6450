-- "DEVOLUCAO VENDAS": return notes of the company entered in the period. A
-- note counts once per customer that has return bulletins on it, and only
-- for companies listed under key 1 of zepra.clausula_in.
--
-- One row per document as the detail lists show it, before any sum; the
-- report's statement sums them through lucro_bruto_ramo.sql.
select 'DEVOLUCAO DE VENDA' as tipo_documento,
       cast(ne.nota_entrada as text) as numero_documento,
       ne.data_entrada as data_documento,
       ne.codigo_empresa as empresa_documento,
       cl.razao_social as participante,
       cast(null as numeric) as receitas_vendas,
       ne.valor_total as devolucao_vendas,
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
       cast(null as numeric) as ajustes_cc
  from (select distinct b.sequencial_nota_entrada, b.codigo_cliente
          from zepra_ven.boletim_ocorrencia_dev b
         where exists (select 1
                         from zepra_mat.nota_entrada n
                        where n.sequencial_nota_entrada = b.sequencial_nota_entrada
                          and n.data_entrada between :data_inicial and :data_final
                          and n.codigo_empresa in (select ci.numero
                                                     from zepra.clausula_in ci
                                                    where ci.chave = 1))) bo
  join zepra_fin.cliente cl
    on cl.codigo_cliente = bo.codigo_cliente
  join zepra_mat.nota_entrada ne
    on ne.sequencial_nota_entrada = bo.sequencial_nota_entrada
 where ne.data_entrada between :data_inicial and :data_final
   and ne.codigo_empresa = :codigo_empresa
