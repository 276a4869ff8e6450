-- "CONTRA PARTIDA DRE - MOVIMENTO BANCARIO": credit and debit movements of
-- the company's current accounts booked against a ledger account (the
-- movement's own, else its bank history's). Transfers, movements made by
-- receipts ('R') and payments ('P'), account 1074 and the current accounts 66
-- and 76, which hold the period's profit and loss, are left out.
-- Company 0 takes every company.
--
-- One row per document, as the detail lists show it too.
select 'MOVIMENTO BANCARIO' as tipo_documento,
       coalesce(m.documento, cast(m.sequencial_movimento_bancario as text)) as numero_documento,
       m.data as data_documento,
       cc.codigo_empresa as empresa_documento,
       cc.nome as participante,
       c.conta as codigo_empenho,
       c.descricao as conta_contabil,
       o.codigo_objeto_custo,
       o.descricao as descricao_objeto_custo,
       case when e.tipo = 'C' then m.valor end as valor_credito,
       case when e.tipo = 'D' then m.valor end as valor_debito
  from zepra_fin.movimento_bancario m
  join zepra_fin.especie_movimento e
    on e.codigo_especie_movimento = m.codigo_especie_movimento
  join zepra_fin.historico_bancario h
    on h.codigo_historico_bancario = m.codigo_historico
  join zepra_fis.conta_contabil c
    on c.conta = coalesce(m.codigo_empenho, h.codigo_empenho)
  join zepra_fin.conta_corrente cc
    on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
  left join zepra_ger.objeto_custo o
    on o.codigo_objeto_custo = case when :listar_objeto_custo = 1 then m.codigo_objeto_custo end
 where e.tipo in ('C', 'D')
   and h.transferencia = 0
   and c.conta <> 1074
   and cc.sequencial_conta_corrente not in (66, 76)
   and cc.codigo_empresa = case when :codigo_empresa = 0 then cc.codigo_empresa
                                else :codigo_empresa end
   and m.data between :data_inicial and :data_final
   and m.origem not in ('P', 'R')
