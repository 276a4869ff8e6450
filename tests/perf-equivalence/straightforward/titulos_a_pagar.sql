-- Payable titles valued at the base date: supplier titles, loans taken,
-- sundry and renegotiated payables. Each title's open amount
-- (zepra_fin.pkg_titulo_pagar_valor_aberto) is spread over its cost records
-- by each record's share of the title's value, every share rounded to the
-- cent on its own, and the shares are totalled per accounting account.
-- Liabilities: saldo_computado is saldo negated.
with titulo_aberto as not materialized (
  -- Issued on or before the base date and not written off by it.
  select t.*
    from zepra_fin.titulo_pagar t
   where (t.data_baixa > :data_base or t.data_baixa is null)
     and t.data_emissao <= :data_base
),
custo_por_conta as not materialized (
  -- Each cost record with its commitment, the commitment's group and the
  -- commitment's accounting account, any of which may be missing.
  select ctp.sequencial_titulo_pagar,
         ctp.valor,
         ge.tipo as tipo_grupo_empenho,
         cc.conta,
         cc.descricao
    from zepra_fin.custo_titulo_pagar ctp
    left join zepra_ger.empenho e on e.codigo_empenho = ctp.codigo_empenho
    left join zepra_ger.grupo_empenho ge on ge.codigo_grupo_empenho = e.codigo_grupo_empenho
    left join zepra_fis.conta_contabil cc on cc.codigo_conta_contabil = e.codigo_conta_contabil
),
parcela as (
  -- The rows each line totals: one per title and cost record.
  -- "FORNECEDORES": supplier titles of the chosen company (of every company
  -- for company 0) through their cost records on account 57, which must
  -- have a commitment group.
  select 201 as codigo_grupo,
         'FORNECEDORES' as descricao_grupo,
         tit.origem,
         cc.conta as codigo_subgrupo,
         cc.descricao as descricao_subgrupo,
         cc.conta,
         cc.descricao,
         tit.sequencial_titulo_pagar,
         tit.valor as valor_titulo,
         ctp.valor as valor_custo
    from titulo_aberto tit
    join zepra_fin.custo_titulo_pagar ctp on ctp.sequencial_titulo_pagar = tit.sequencial_titulo_pagar
    join zepra_fis.conta_contabil cc on cc.conta = ctp.codigo_empenho
    join zepra_ger.grupo_empenho ge on ge.codigo_grupo_empenho = cc.codigo_grupo_empenho
   where tit.origem = 'M'
     and tit.codigo_empresa = case when :codigo_empresa = 0 then tit.codigo_empresa else :codigo_empresa end
     and cc.conta = 57
  union all
  -- "EMPRESTIMOS A PAGAR": loans taken (contract type 'FO') of the chosen
  -- company, through commitments of a balance-sheet group ('P').
  select 280, 'EMPRESTIMOS A PAGAR', t.origem, c.conta, c.descricao, c.conta, c.descricao,
         t.sequencial_titulo_pagar, t.valor, c.valor
    from titulo_aberto t
    join zepra_fin.contrato ct on ct.id_contrato = t.id_contrato
    join zepra_fin.tipo_contrato tc on tc.id_tipo_contrato = ct.id_tipo_contrato
    left join custo_por_conta c on c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
   where t.origem = 'T'
     and t.codigo_empresa = :codigo_empresa
     and tc.tipo = 'FO'
     and coalesce(c.tipo_grupo_empenho, 'R') = 'P'
  union all
  -- "DIVERSOS": sundry payables of the chosen company, through commitments of
  -- a balance-sheet group ('P').
  select 299, 'DIVERSOS', t.origem, c.conta, c.descricao, c.conta, c.descricao,
         t.sequencial_titulo_pagar, t.valor, c.valor
    from titulo_aberto t
    left join custo_por_conta c on c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
   where t.origem = 'D'
     and t.codigo_empresa = :codigo_empresa
     and coalesce(c.tipo_grupo_empenho, 'R') = 'P'
  union all
  -- "RENEGOCIACOES (TITULOS CONVERTIDOS)": renegotiated titles of the chosen
  -- company whatever their commitments; a title without cost records gives
  -- an empty share. One line per account reached, all under subgroup 9996.
  select 299, 'DIVERSOS', t.origem, 9996, 'RENEGOCIACOES (TITULOS CONVERTIDOS)', c.conta, c.descricao,
         t.sequencial_titulo_pagar, t.valor, c.valor
    from titulo_aberto t
    left join custo_por_conta c on c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
   where t.origem = 'O'
     and t.codigo_empresa = :codigo_empresa
)
select 2 as codigo_grande_grupo,
       'PASSIVO' as descricao_grande_grupo,
       p.codigo_grupo,
       p.descricao_grupo,
       p.origem,
       p.codigo_subgrupo,
       p.descricao_subgrupo,
       null::text as detalhes_1,
       null::text as detalhes_2,
       sum(s.parcela) as saldo,
       sum(s.parcela) * -1 as saldo_computado
  from parcela p
 -- A title of value 0 with a cost record cannot be spread: the division
 -- fails the statement rather than hide the title.
 cross join lateral (
       select round(zepra_fin.pkg_titulo_pagar_valor_aberto(p.sequencial_titulo_pagar, :data_base)
                    * (p.valor_custo / p.valor_titulo), 2) as parcela) s
 group by p.codigo_grupo, p.descricao_grupo, p.origem, p.codigo_subgrupo, p.descricao_subgrupo,
          p.conta, p.descricao;
