-- Bank accounts at the base date. "BANCOS" lists the closing balance of every
-- active account that enters the cash flow; the period's profit and loss is
-- kept in two accounts of their own, which "RESULTADO DO PERIODO" carries on
-- the liability side instead: account 66 as its closing balance (also when 0)
-- and account 76 as one line per movement up to the base date. Each line has
-- one row: the account with its balance, or the movement.
with conta as (
  -- Accounts in use that enter the cash flow, of the chosen company (of every
  -- company for company 0).
  select c.sequencial_conta_corrente,
         c.codigo_empresa,
         c.sequencial_agencia,
         c.nome,
         -- The number, then a hyphen and the check digit when there is one.
         -- The ERP's database reads an empty text as null, so a check digit
         -- stored as '' is no check digit.
         nullif(concat(c.numero_conta,
                       case when d.digito is null then null else '-' end,
                       d.digito), '') as numero_conta
    from zepra_fin.conta_corrente c
   cross join lateral (select nullif(c.digito, '') as digito) d
   where c.ativa = 'S'
     and c.incide_fluxo = 1
     and c.codigo_empresa = case when :codigo_empresa = 0 then c.codigo_empresa
                                 else :codigo_empresa end
),
saldo_final as (
  -- The balance brought into the base date, less the day's debits, plus the
  -- day's credits. Account 76 is only ever read movement by movement.
  select b.codigo_banco,
         b.nome as nome_banco,
         c.sequencial_conta_corrente,
         c.codigo_empresa,
         c.nome,
         c.numero_conta,
         zepra_fin.saldo_anterior(c.sequencial_conta_corrente, :data_base)
           - coalesce(dia.valor_debito, 0)
           + coalesce(dia.valor_credito, 0) as saldo
    from conta c
    join zepra_fin.agencia a on a.sequencial_agencia = c.sequencial_agencia
    join zepra_fin.banco b on b.codigo_banco = a.codigo_banco
    left join (select s.sequencial_conta_corrente,
                      sum(s.valor_debito) as valor_debito,
                      sum(s.valor_credito) as valor_credito
                 from zepra_fin.saldo_conta s
                where s.sequencial_conta_corrente > 0
                  and s.data = :data_base
                group by s.sequencial_conta_corrente) dia
      on dia.sequencial_conta_corrente = c.sequencial_conta_corrente
   where c.sequencial_conta_corrente <> 76
)
select 1 as codigo_grande_grupo,
       'ATIVO' as descricao_grande_grupo,
       101 as codigo_grupo,
       'BANCOS' as descricao_grupo,
       'B' as origem,
       s.codigo_banco as codigo_subgrupo,
       s.nome as descricao_subgrupo,
       s.numero_conta as detalhes_1,
       s.nome_banco as detalhes_2,
       cast(s.sequencial_conta_corrente as text) as linha,
       1 as sinal,
       null::integer as casas_soma,
       false as omite_zero,
       'SALDO BANCARIO' as tipo_documento,
       s.numero_conta as numero_documento,
       cast(null as date) as data_documento,
       s.codigo_empresa as empresa_documento,
       s.nome as participante,
       s.saldo as valor
  from saldo_final s
 where s.sequencial_conta_corrente not in (66, 76)
   and s.saldo <> 0
union all
select 2 as codigo_grande_grupo,
       'PASSIVO' as descricao_grande_grupo,
       900 as codigo_grupo,
       'RESULTADO DO PERIODO' as descricao_grupo,
       'B' as origem,
       s.codigo_banco as codigo_subgrupo,
       s.nome as descricao_subgrupo,
       s.numero_conta as detalhes_1,
       s.nome_banco as detalhes_2,
       cast(s.sequencial_conta_corrente as text) as linha,
       -1 as sinal,
       null::integer as casas_soma,
       false as omite_zero,
       'SALDO BANCARIO' as tipo_documento,
       s.numero_conta as numero_documento,
       cast(null as date) as data_documento,
       s.codigo_empresa as empresa_documento,
       s.nome as participante,
       s.saldo as valor
  from saldo_final s
 where s.sequencial_conta_corrente = 66
union all
-- Credits ('C') add to the result, every other kind of movement takes from it.
select 2 as codigo_grande_grupo,
       'PASSIVO' as descricao_grande_grupo,
       900 as codigo_grupo,
       'RESULTADO DO PERIODO' as descricao_grupo,
       'B' as origem,
       null::numeric as codigo_subgrupo,
       nullif(m.complemento, '') as descricao_subgrupo,
       null::text as detalhes_1,
       null::text as detalhes_2,
       -- Every movement is a line of its own.
       'M' || m.sequencial_movimento_bancario as linha,
       -1 as sinal,
       null::integer as casas_soma,
       false as omite_zero,
       'MOVIMENTO BANCARIO' as tipo_documento,
       coalesce(nullif(m.documento, ''), cast(m.sequencial_movimento_bancario as text)) as numero_documento,
       m.data as data_documento,
       c.codigo_empresa as empresa_documento,
       nullif(m.complemento, '') as participante,
       v.valor
  from zepra_fin.movimento_bancario m
  join conta c on c.sequencial_conta_corrente = m.sequencial_conta_corrente
  join zepra_fin.especie_movimento e on e.codigo_especie_movimento = m.codigo_especie_movimento
 cross join lateral (select case when e.tipo = 'C' then m.valor else m.valor * -1 end as valor) v
 where c.sequencial_conta_corrente = 76
   and m.data <= :data_base
