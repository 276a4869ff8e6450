-- Payable titles valued at the base date: supplier titles, loans taken,
-- sundry and renegotiated payables. Each title's open amount
-- (zepra_fin.pkg_titulo_pagar_valor_aberto) is spread over its cost records
-- by each record's share of the title's value, every share rounded to the
-- cent on its own, and the shares are totalled per accounting account: one
-- row per title and cost record. Liabilities: saldo_computado is saldo
-- negated.
with titulo_aberto as not materialized (
  -- Issued on or before the base date and not written off by it.
  select t.*
    from zepra_fin.titulo_pagar t
   where (t.data_baixa > :data_base or t.data_baixa is null)
     and t.data_emissao <= :data_base
),
custo_aberto as (
  -- The cost records of the open loans, sundry and renegotiated titles of
  -- the chosen company, each with its commitment, the commitment's group and
  -- the commitment's accounting account, any of which may be missing. They
  -- are looked up title by title: "offset 0" keeps the lookup inside each
  -- title's row, since flattened into a join the planner hashes every cost
  -- record of the history against the few titles still open.
  select t.sequencial_titulo_pagar, c.valor, c.tipo_grupo_empenho, c.conta, c.descricao
    from titulo_aberto t
   cross join lateral (
         select ctp.valor,
                ge.tipo as tipo_grupo_empenho,
                cc.conta,
                cc.descricao
           from zepra_fin.custo_titulo_pagar ctp
           left join zepra_ger.empenho e on e.codigo_empenho = ctp.codigo_empenho
           left join zepra_ger.grupo_empenho ge on ge.codigo_grupo_empenho = e.codigo_grupo_empenho
           left join zepra_fis.conta_contabil cc on cc.codigo_conta_contabil = e.codigo_conta_contabil
          where ctp.sequencial_titulo_pagar = t.sequencial_titulo_pagar
         offset 0) c
   where t.origem in ('T', 'D', 'O')
     and t.codigo_empresa = :codigo_empresa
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
         tit.numero_titulo,
         tit.data_emissao,
         tit.codigo_empresa,
         tit.codigo_fornecedor,
         tit.valor as valor_titulo,
         ctp.valor as valor_custo
    from titulo_aberto tit
   -- Each title's records on account 57, looked up by the title (see
   -- custo_aberto).
   cross join lateral (
         select ctp.valor, ctp.codigo_empenho
           from zepra_fin.custo_titulo_pagar ctp
          where ctp.sequencial_titulo_pagar = tit.sequencial_titulo_pagar
            and ctp.codigo_empenho = 57
         offset 0) ctp
    join zepra_fis.conta_contabil cc on cc.conta = ctp.codigo_empenho
    join zepra_ger.grupo_empenho ge on ge.codigo_grupo_empenho = cc.codigo_grupo_empenho
   where tit.origem = 'M'
     and tit.codigo_empresa = case when :codigo_empresa = 0 then tit.codigo_empresa else :codigo_empresa end
     and cc.conta = 57
  union all
  -- "EMPRESTIMOS A PAGAR": loans taken (contract type 'FO') of the chosen
  -- company, through commitments of a balance-sheet group ('P').
  select 280, 'EMPRESTIMOS A PAGAR', t.origem, c.conta, c.descricao, c.conta, c.descricao,
         t.sequencial_titulo_pagar, t.numero_titulo, t.data_emissao, t.codigo_empresa, t.codigo_fornecedor,
         t.valor, c.valor
    from titulo_aberto t
    join zepra_fin.contrato ct on ct.id_contrato = t.id_contrato
    join zepra_fin.tipo_contrato tc on tc.id_tipo_contrato = ct.id_tipo_contrato
    left join custo_aberto c on c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
   where t.origem = 'T'
     and t.codigo_empresa = :codigo_empresa
     and tc.tipo = 'FO'
     and coalesce(c.tipo_grupo_empenho, 'R') = 'P'
  union all
  -- "DIVERSOS": sundry payables of the chosen company, through commitments of
  -- a balance-sheet group ('P').
  select 299, 'DIVERSOS', t.origem, c.conta, c.descricao, c.conta, c.descricao,
         t.sequencial_titulo_pagar, t.numero_titulo, t.data_emissao, t.codigo_empresa, t.codigo_fornecedor,
         t.valor, c.valor
    from titulo_aberto t
    left join custo_aberto c on c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
   where t.origem = 'D'
     and t.codigo_empresa = :codigo_empresa
     and coalesce(c.tipo_grupo_empenho, 'R') = 'P'
  union all
  -- "RENEGOCIACOES (TITULOS CONVERTIDOS)": renegotiated titles of the chosen
  -- company whatever their commitments; a title without cost records gives
  -- an empty share. One line per account reached, all under subgroup 9996.
  select 299, 'DIVERSOS', t.origem, 9996, 'RENEGOCIACOES (TITULOS CONVERTIDOS)', c.conta, c.descricao,
         t.sequencial_titulo_pagar, t.numero_titulo, t.data_emissao, t.codigo_empresa, t.codigo_fornecedor,
         t.valor, c.valor
    from titulo_aberto t
    left join custo_aberto c on c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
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
       -- The renegotiations print one line per account under one subgroup.
       cast(p.conta as text) as linha,
       -1 as sinal,
       null::integer as casas_soma,
       false as omite_zero,
       'TITULO A PAGAR' as tipo_documento,
       p.numero_titulo as numero_documento,
       p.data_emissao as data_documento,
       p.codigo_empresa as empresa_documento,
       (select f.razao_social from zepra_mat.fornecedor f
         where f.codigo_fornecedor = p.codigo_fornecedor) as participante,
       s.parcela as valor
  from parcela p
 -- A title of value 0 with a cost record cannot be spread: the division
 -- fails the statement rather than hide the title.
 cross join lateral (
       select round(zepra_fin.pkg_titulo_pagar_valor_aberto(p.sequencial_titulo_pagar, :data_base)
                    * (p.valor_custo / p.valor_titulo), 2) as parcela) s
