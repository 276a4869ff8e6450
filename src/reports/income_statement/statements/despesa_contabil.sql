-- Credits and debits per ledger account (and per cost object when the lines
-- gathered under "despesas" carry one), signed as credit minus debit. Each
-- row carries the signed total of the whole result and its own share of it;
-- a result that adds up to exactly 0 has no shares and fails on the division.
-- linha_objeto_custo numbers the rows of each cost object from 1.
select codigo_empenho as "CODIGO_EMPENHO",
       conta_contabil as "CONTA_CONTABIL",
       codigo_objeto_custo as "CODIGO_OBJETO_CUSTO",
       descricao_objeto_custo as "DESCRICAO_OBJETO_CUSTO",
       credito as "CREDITO",
       debito as "DEBITO",
       saldo as "SALDO",
       valor_total as "VALOR_TOTAL",
       round(saldo / valor_total * 100, 5) as "PERCENTUAL",
       linha_objeto_custo as "LINHA_OBJETO_CUSTO"
  from (select codigo_empenho,
               conta_contabil,
               codigo_objeto_custo,
               coalesce(descricao_objeto_custo, 'SEM OBJETO DE CUSTO') as descricao_objeto_custo,
               sum(valor_credito) as credito,
               sum(valor_debito) as debito,
               coalesce(sum(valor_credito), 0) - coalesce(sum(valor_debito), 0) as saldo,
               coalesce(sum(sum(valor_credito)) over (), 0)
                 - coalesce(sum(sum(valor_debito)) over (), 0) as valor_total,
               row_number() over (partition by codigo_objeto_custo
                                  order by codigo_objeto_custo) as linha_objeto_custo
          from despesas
         group by codigo_objeto_custo, descricao_objeto_custo, codigo_empenho, conta_contabil) linhas
 order by codigo_objeto_custo, descricao_objeto_custo, codigo_empenho, conta_contabil
