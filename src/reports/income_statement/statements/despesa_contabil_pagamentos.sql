-- "PAGAMENTOS DESPESAS - CONTRA PARTIDA EM DRE": payments of payable titles
-- made through the company's bank movements, as debits of the title's cost
-- lines, the net payment apportioned to each line by its share of the title.
-- The suppliers account (57), the loan accounts and advance titles ('A') are
-- left out. Company 0 takes every company.
--
-- One row per document, as the detail lists show it too.
select 'PAGAMENTO TITULO' as tipo_documento,
       t.numero_titulo as numero_documento,
       m.data as data_documento,
       cc.codigo_empresa as empresa_documento,
       -- A lookup of its own, not a join: the report's statement, which does
       -- not read the name, plans as if it were not there.
       (select fo.razao_social
          from zepra_mat.fornecedor fo
         where fo.codigo_fornecedor = t.codigo_fornecedor) as participante,
       c.conta as codigo_empenho,
       c.descricao as conta_contabil,
       o.codigo_objeto_custo,
       o.descricao as descricao_objeto_custo,
       cast(null as numeric) as valor_credito,
       pg.valor_liquido * (ctp.valor / t.valor) as valor_debito
  from zepra_fin.movimento_bancario m
  join zepra_fin.especie_movimento e
    on e.codigo_especie_movimento = m.codigo_especie_movimento
  join zepra_fin.historico_bancario h
    on h.codigo_historico_bancario = m.codigo_historico
  join zepra_fin.conta_corrente cc
    on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  join zepra_fin.pagamento_titulo pg
    on pg.sequencial_movimento_bancario = m.sequencial_movimento_bancario
  join zepra_fin.titulo_pagar t
    on t.sequencial_titulo_pagar = pg.sequencial_titulo_pagar
  join zepra_fin.custo_titulo_pagar ctp
    on ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  join zepra_fis.conta_contabil c
    on c.conta = ctp.codigo_empenho
  left join zepra_ger.objeto_custo o
    on o.codigo_objeto_custo = case when :listar_objeto_custo = 1 then ctp.codigo_objeto_custo end
 where ctp.codigo_empenho not in (57, 49, 362, 1021, 1006, 1008, 1061, 128, 1067, 1071, 1073)
   and t.origem <> 'A'
   and cc.codigo_empresa = case when :codigo_empresa = 0 then cc.codigo_empresa
                                else :codigo_empresa end
   and m.data between :data_inicial and :data_final
