-- Receivable titles valued at the base date by their open amount
-- (zepra_fin.pkg_titulo_receber_valor_aberto): customers by collection
-- species, receivables from purchase returns and receipts still to reach the
-- bank, loans granted, renegotiated and sundry receivables: one row per
-- title (per receipt for the receipts to regularise). Every line is an asset,
-- so saldo_computado repeats saldo.
with titulo_aberto as not materialized (
  -- Issued on or before the base date and not written off by it.
  select t.*
    from zepra_fin.titulo_receber t
   where (t.data_baixa is null or t.data_baixa > :data_base)
     and t.data_emissao <= :data_base
),
nota_do_titulo as not materialized (
  -- The outgoing invoices a title was raised for. Joined to a title from the
  -- left and kept where coalesce(situacao, 'I') = 'I', a title without
  -- invoices counts once and one with several issued invoices once per
  -- invoice, as the collection reports count it.
  select rt.sequencial_titulo_receber,
         ns.situacao
    from zepra_fin.relacionamento_titulo_receber rt
    left join zepra_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
),
titulo_de_devolucao as not materialized (
  -- Titles raised for an outgoing note that returns a purchase.
  select rt.sequencial_titulo_receber
    from zepra_fin.relacionamento_titulo_receber rt
    join zepra_mat.nota_devolucao d on d.sequencial_nota_saida = rt.sequencial_nota_saida
)
-- "CLIENTES": invoiced sales per collection species.
--
-- The open amount (zepra_fin.pkg_titulo_receber_valor_aberto) is asked once
-- per open title of the company, before the title's invoices repeat it, and
-- serves both the filter and the sum.
select 1 as codigo_grande_grupo,
       'ATIVO' as descricao_grande_grupo,
       102 as codigo_grupo,
       'CLIENTES' as descricao_grupo,
       t.origem as origem,
       es.id_especie_cobranca as codigo_subgrupo,
       es.descricao as descricao_subgrupo,
       null::text as detalhes_1,
       null::text as detalhes_2,
       null::text as linha,
       1 as sinal,
       null::integer as casas_soma,
       false as omite_zero,
       'TITULO A RECEBER' as tipo_documento,
       t.numero_titulo as numero_documento,
       t.data_emissao as data_documento,
       t.codigo_empresa as empresa_documento,
       (select c.razao_social from zepra_fin.cliente c where c.codigo_cliente = t.codigo_cliente) as participante,
       v.valor
  from titulo_aberto t
 cross join lateral (
       select zepra_fin.pkg_titulo_receber_valor_aberto(t.sequencial_titulo_receber, :data_base) as valor
       offset 0) v
  join zepra_fin.especie_cobranca es on es.id_especie_cobranca = t.id_especie_cobranca
 -- The title's invoices looked up per open title: one row per link (its
 -- invoice's situation, empty when the invoice is missing), one empty row
 -- for a title without links, as the left join of nota_do_titulo gives them.
 cross join lateral (
       select ns.situacao
         from zepra_fin.relacionamento_titulo_receber rt
         left join zepra_mat.nota_saida ns on ns.sequencial_nota_saida = rt.sequencial_nota_saida
        where rt.sequencial_titulo_receber = t.sequencial_titulo_receber
       union all
       select null
        where not exists (select 1 from zepra_fin.relacionamento_titulo_receber rt
                           where rt.sequencial_titulo_receber = t.sequencial_titulo_receber)) n
 where t.origem = 'F'
   and t.codigo_empresa = case when :codigo_empresa = 0 then t.codigo_empresa else :codigo_empresa end
   and coalesce(n.situacao, 'I') = 'I'
   and v.valor <> 0
union all
-- "DEVOLUÇÕES DE COMPRAS": sundry titles raised for purchase returns, in one
-- figure; always one line.
select 1 as codigo_grande_grupo,
       'ATIVO' as descricao_grande_grupo,
       105 as codigo_grupo,
       'COMPENSAÇÕES' as descricao_grupo,
       'DC' as origem,
       9999 as codigo_subgrupo,
       'DEVOLUÇÕES DE COMPRAS' as descricao_subgrupo,
       null::text as detalhes_1,
       null::text as detalhes_2,
       null::text as linha,
       1 as sinal,
       null::integer as casas_soma,
       false as omite_zero,
       d.tipo_documento,
       d.numero_documento,
       d.data_documento,
       d.empresa_documento,
       d.participante,
       d.valor
  -- The line shows even when no document qualifies: then with nothing.
  from (select 1) linha
  left join (select 'TITULO A RECEBER' as tipo_documento,
                    t.numero_titulo as numero_documento,
                    t.data_emissao as data_documento,
                    t.codigo_empresa as empresa_documento,
                    (select c.razao_social from zepra_fin.cliente c where c.codigo_cliente = t.codigo_cliente) as participante,
                    zepra_fin.pkg_titulo_receber_valor_aberto(t.sequencial_titulo_receber, :data_base) as valor
               from titulo_aberto t
               join zepra_fin.especie_titulo et on et.sequencial_especie_titulo = t.sequencial_especie_titulo
              where t.origem = 'D'
                and t.codigo_empresa = case when :codigo_empresa = 0 then t.codigo_empresa else :codigo_empresa end
                and exists (select 1 from titulo_de_devolucao d
                             where d.sequencial_titulo_receber = t.sequencial_titulo_receber)) d on true
union all
-- "RECEBIMENTOS A REGULARIZAR": receipts of company 1 dated in the base
-- date's month whose bank movement only comes after the base date, except
-- receipts that settled an unidentified credit; always one line.
select 1 as codigo_grande_grupo,
       'ATIVO' as descricao_grande_grupo,
       105 as codigo_grupo,
       'COMPENSAÇÕES' as descricao_grupo,
       'B' as origem,
       9998 as codigo_subgrupo,
       'RECEBIMENTOS A REGULARIZAR' as descricao_subgrupo,
       null::text as detalhes_1,
       null::text as detalhes_2,
       null::text as linha,
       1 as sinal,
       null::integer as casas_soma,
       false as omite_zero,
       d.tipo_documento,
       d.numero_documento,
       d.data_documento,
       d.empresa_documento,
       d.participante,
       d.valor
  -- The line shows even when no document qualifies: then with nothing.
  from (select 1) linha
  left join (select 'RECEBIMENTO TITULO' as tipo_documento,
                    t.numero_titulo as numero_documento,
                    r.data as data_documento,
                    t.codigo_empresa as empresa_documento,
                    c.razao_social as participante,
                    r.valor_liquido as valor
               from zepra_fin.recebimento_titulo r
               join zepra_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber
               join zepra_fin.cliente c on c.codigo_cliente = t.codigo_cliente
               join zepra_fin.especie_cobranca es on es.id_especie_cobranca = t.id_especie_cobranca
               join zepra_fin.especie_titulo et on et.sequencial_especie_titulo = t.sequencial_especie_titulo
               join zepra_fis.conta_contabil cc on cc.conta = t.codigo_empenho
               join zepra_fin.tipo_baixa tb on tb.codigo_tipo_baixa = r.codigo_tipo_baixa
               join zepra_fin.movimento_bancario m on m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
               join zepra_fin.conta_corrente ccr on ccr.sequencial_conta_corrente = m.sequencial_conta_corrente
               left join nota_do_titulo n on n.sequencial_titulo_receber = t.sequencial_titulo_receber
              where coalesce(n.situacao, 'I') = 'I'
                and t.codigo_empresa = 1
                and t.origem in ('F', 'O')
                and m.data > :data_base
                and r.data between cast(date_trunc('month', cast(:data_base as timestamp)) as date) and :data_base
                and not exists (select 1 from zepra_fin.credito_identificado cid
                                 where cid.id_recebimento_titulo = r.id_recebimento_titulo)) d on true
union all
-- "EMPRESTIMOS A RECEBER": loans granted (contract type 'CL') of the chosen
-- company, per commitment account; accounts that net to 0 are left out.
select 1 as codigo_grande_grupo,
       'ATIVO' as descricao_grande_grupo,
       180 as codigo_grupo,
       'EMPRESTIMOS A RECEBER' as descricao_grupo,
       t.origem as origem,
       t.codigo_empenho as codigo_subgrupo,
       cc.descricao as descricao_subgrupo,
       null::text as detalhes_1,
       null::text as detalhes_2,
       null::text as linha,
       1 as sinal,
       null::integer as casas_soma,
       true as omite_zero,
       'TITULO A RECEBER' as tipo_documento,
       t.numero_titulo as numero_documento,
       t.data_emissao as data_documento,
       t.codigo_empresa as empresa_documento,
       (select c.razao_social from zepra_fin.cliente c where c.codigo_cliente = t.codigo_cliente) as participante,
       zepra_fin.pkg_titulo_receber_valor_aberto(t.sequencial_titulo_receber, :data_base) as valor
  from titulo_aberto t
  join zepra_fin.especie_titulo et on et.sequencial_especie_titulo = t.sequencial_especie_titulo
  join zepra_fin.contrato ct on ct.id_contrato = t.id_contrato
  join zepra_fin.tipo_contrato tc on tc.id_tipo_contrato = ct.id_tipo_contrato
  join zepra_fis.conta_contabil cc on cc.conta = t.codigo_empenho
 where t.origem = 'T'
   and t.codigo_empresa = :codigo_empresa
   and tc.tipo = 'CL'
union all
-- "RENEGOCIACOES (TITULOS CONVERTIDOS)": renegotiated titles of the chosen
-- company in one figure; always one line.
select 1 as codigo_grande_grupo,
       'ATIVO' as descricao_grande_grupo,
       199 as codigo_grupo,
       'DIVERSOS' as descricao_grupo,
       'O' as origem,
       9997 as codigo_subgrupo,
       'RENEGOCIACOES (TITULOS CONVERTIDOS)' as descricao_subgrupo,
       null::text as detalhes_1,
       null::text as detalhes_2,
       null::text as linha,
       1 as sinal,
       null::integer as casas_soma,
       false as omite_zero,
       d.tipo_documento,
       d.numero_documento,
       d.data_documento,
       d.empresa_documento,
       d.participante,
       d.valor
  -- The line shows even when no document qualifies: then with nothing.
  from (select 1) linha
  left join (select 'TITULO A RECEBER' as tipo_documento,
                    t.numero_titulo as numero_documento,
                    t.data_emissao as data_documento,
                    t.codigo_empresa as empresa_documento,
                    (select c.razao_social from zepra_fin.cliente c where c.codigo_cliente = t.codigo_cliente) as participante,
                    v.valor
               from titulo_aberto t
               join zepra_fin.especie_cobranca es on es.id_especie_cobranca = t.id_especie_cobranca
               left join nota_do_titulo n on n.sequencial_titulo_receber = t.sequencial_titulo_receber
              -- OFFSET 0 keeps the open amount a value of its own, computed once per title
              -- rather than once in the filter and again in the sum.
              cross join lateral (select zepra_fin.pkg_titulo_receber_valor_aberto(t.sequencial_titulo_receber, :data_base) as valor
                                  offset 0) v
              where t.origem = 'O'
                and t.codigo_empresa = :codigo_empresa
                and coalesce(n.situacao, 'I') = 'I'
                and v.valor <> 0) d on true
union all
-- "DIVERSOS": sundry receivables of the chosen company per commitment
-- account, except those of purchase returns (counted under
-- "DEVOLUÇÕES DE COMPRAS"); accounts that net to 0 are left out.
select 1 as codigo_grande_grupo,
       'ATIVO' as descricao_grande_grupo,
       199 as codigo_grupo,
       'DIVERSOS' as descricao_grupo,
       t.origem as origem,
       t.codigo_empenho as codigo_subgrupo,
       cc.descricao as descricao_subgrupo,
       null::text as detalhes_1,
       null::text as detalhes_2,
       null::text as linha,
       1 as sinal,
       null::integer as casas_soma,
       true as omite_zero,
       'TITULO A RECEBER' as tipo_documento,
       t.numero_titulo as numero_documento,
       t.data_emissao as data_documento,
       t.codigo_empresa as empresa_documento,
       (select c.razao_social from zepra_fin.cliente c where c.codigo_cliente = t.codigo_cliente) as participante,
       zepra_fin.pkg_titulo_receber_valor_aberto(t.sequencial_titulo_receber, :data_base) as valor
  from titulo_aberto t
  join zepra_fin.especie_titulo et on et.sequencial_especie_titulo = t.sequencial_especie_titulo
  join zepra_fis.conta_contabil cc on cc.conta = t.codigo_empenho
 where t.origem = 'D'
   and t.codigo_empresa = :codigo_empresa
   and not exists (select 1 from titulo_de_devolucao d
                    where d.sequencial_titulo_receber = t.sequencial_titulo_receber)
