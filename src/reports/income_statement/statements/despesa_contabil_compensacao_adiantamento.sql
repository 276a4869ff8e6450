-- "CONTRA PARTIDA DRE - COMPENSACAO DE ADTO FORNECEDORES": supplier advances
-- offset by entry notes entered in the period, as debits of the advance
-- title's cost lines (the suppliers account 57 left out), the amount paid on
-- each note instalment apportioned to the line by its share of the title.
-- Company 0 takes every company.
--
-- One row per document, as the detail lists show it too.
select 'COMPENSACAO ADIANTAMENTO' as tipo_documento,
       cast(n.nota_entrada as text) as numero_documento,
       n.data_entrada as data_documento,
       t.codigo_empresa as empresa_documento,
       f.razao_social as participante,
       c.conta as codigo_empenho,
       c.descricao as conta_contabil,
       o.codigo_objeto_custo,
       o.descricao as descricao_objeto_custo,
       cast(null as numeric) as valor_credito,
       vn.valor_pago * (ctp.valor / t.valor) as valor_debito
  from zepra_fin.titulo_pagar t
  join zepra_mat.fornecedor f
    on f.codigo_fornecedor = t.codigo_fornecedor
  join zepra_fin.adiantamento_fornecedor adf
    on adf.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  join zepra_mat.vencimentos_nota vn
    on vn.sequencial_titulo_pagar = adf.sequencial_titulo_pagar
  join zepra_mat.nota_entrada n
    on n.sequencial_nota_entrada = vn.sequencial_nota_entrada
  join zepra_fin.custo_titulo_pagar ctp
    on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  join zepra_fis.conta_contabil c
    on c.conta = ctp.codigo_empenho
  left join zepra_ger.objeto_custo o
    on o.codigo_objeto_custo = case when :listar_objeto_custo = 1 then ctp.codigo_objeto_custo end
 where ctp.codigo_empenho <> 57
   and t.codigo_empresa = case when :codigo_empresa = 0 then t.codigo_empresa
                               else :codigo_empresa end
   and n.data_entrada between :data_inicial and :data_final
