-- "ANDIANTAMENTO FORNECEDORES": what is left at the base date of the advances
-- paid to suppliers. Every document that consumed an advance (invoices that
-- offset it, titles paid with it, an offset recorded as an occurrence) or
-- refunded it (receivable titles of the supplier) becomes a document row;
-- the rows of one advance are totalled up to the base date; the advances not
-- yet consumed give the line, one row each with what is left of it. Always
-- one line, empty when no advance is left.
with adiantamento as (
  -- Advance titles ('A') not rejected, of the chosen company (of every company
  -- for company 0), paid out by the base date. cambio brings the title's
  -- amounts to the national currency: 1 in the national currency, otherwise
  -- the closing rate, or the index value of the issue date when the closing
  -- rate is 0 (a missing closing rate leaves the converted amounts empty).
  select tp.sequencial_titulo_pagar as chave,
         tp.codigo_fornecedor,
         fr.razao_social,
         tp.codigo_empresa,
         e.razao_social as razao_empresa,
         tp.numero_titulo,
         tp.data_baixa as data,
         tp.data_emissao,
         tp.valor,
         tp.sequencial_nota_entrada,
         case when tp.codigo_indice is not distinct from c.moeda_nacional then 1
              when tp.valor_fechamento_cambio = 0 then zepra_fin.valor_indice(tp.codigo_indice, tp.data_emissao)
              else tp.valor_fechamento_cambio
         end as cambio
    from zepra_fin.titulo_pagar tp
    join zepra_mat.fornecedor fr on fr.codigo_fornecedor = tp.codigo_fornecedor
    join zepra_fis.empresa e on e.codigo_empresa = tp.codigo_empresa
   cross join zepra.config_zepra c
   where tp.origem = 'A'
     and tp.situacao_aprovacao <> 'R'
     and tp.codigo_empresa = case when :codigo_empresa = 0 then tp.codigo_empresa else :codigo_empresa end
     and tp.data_baixa <= :data_base
),
adiantamento_sem_viagem as (
  -- Advances none of whose advance records pays a journey.
  select a.*
    from adiantamento a
   where not exists (select 1
                       from zepra_fin.adiantamento_fornecedor saf
                       join zepra_ven.adiantamento_viagem sav
                         on sav.id_adiantamento_fornecedor = saf.id_adiantamento_fornecedor
                      where saf.sequencial_titulo_pagar = a.chave)
),
adiantamento_ressarcido as (
  -- Advance titles with a refund on any of their advance records.
  select distinct saf.sequencial_titulo_pagar as chave
    from zepra_fin.adiantamento_fornecedor saf
    join zepra_fin.adiantamento_resarcimento sar
      on sar.id_adiantamento_fornecedor = saf.id_adiantamento_fornecedor
),
documento as (
  -- "TITULOS RESARCIDOS": the received part of each receivable title through
  -- which the supplier refunds an advance record, in the national currency
  -- at the refund title's own rate. Only this source looks at journeys per
  -- advance record.
  select a.codigo_fornecedor, a.razao_social, a.codigo_empresa, a.razao_empresa,
         a.chave, a.numero_titulo, a.data,
         af.valor_adiantamento * a.cambio as valor_adiantamento,
         0 as compensado,
         (tr.valor - zepra_fin.pkg_titulo_receber_valor_aberto(tr.sequencial_titulo_receber, :data_base))
           * case when tr.codigo_indice is not distinct from c.moeda_nacional then 1
                  when tr.valor_fechamento_cambio = 0 then zepra_fin.valor_indice(tr.codigo_indice, tr.data_emissao)
                  else tr.valor_fechamento_cambio
             end as resarcido,
         tr.data_emissao as data_doc
    from adiantamento a
    join zepra_fin.adiantamento_fornecedor af on af.sequencial_titulo_pagar = a.chave
    join zepra_fin.adiantamento_resarcimento ar on ar.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor
    join zepra_fin.titulo_receber tr on tr.sequencial_titulo_receber = ar.sequencial_titulo_receber
   cross join zepra.config_zepra c
   where not exists (select 1 from zepra_ven.adiantamento_viagem av
                      where av.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor)
  union all
  -- "COMPENSADOS": invoice due dates paid with the advance, in the invoice's
  -- own amounts.
  select a.codigo_fornecedor, a.razao_social, a.codigo_empresa, a.razao_empresa,
         a.chave, a.numero_titulo, a.data,
         a.valor * a.cambio as valor_adiantamento,
         vn.valor_pago as compensado,
         0 as resarcido,
         ne.data_entrada as data_doc
    from adiantamento_sem_viagem a
    join zepra_mat.vencimentos_nota vn on vn.sequencial_titulo_pagar = a.chave
    join zepra_mat.nota_entrada ne on ne.sequencial_nota_entrada = vn.sequencial_nota_entrada
  union all
  -- "COMPENSADOS COM OUTRO TITULO DE ADIANTAMENTO": titles paid with the
  -- advance, per paid title and transaction, for advances never refunded. A
  -- payment only counts while the advance's invoices, payments and refunds
  -- (the refunded amount once per payment row) stay within its value.
  select a.codigo_fornecedor, a.razao_social, a.codigo_empresa, a.razao_empresa,
         a.chave, a.numero_titulo, a.data,
         coalesce(adf.valor_adiantamento, a.valor) * a.cambio as valor_adiantamento,
         sum(pta.valor_pago) as compensado,
         0 as resarcido,
         trtp.data as data_doc
    from adiantamento_sem_viagem a
    left join zepra_fin.adiantamento_fornecedor adf on adf.sequencial_titulo_pagar = a.chave
    join zepra_fin.pagamento_tit_com_adiantamento pta on pta.sequencial_titulo_adiantamento = a.chave
    join zepra_fin.titulo_pagar tpa on tpa.sequencial_titulo_pagar = pta.sequencial_titulo_pagar
    join zepra_fin.transacao_titulo_pagar trtp on trtp.id_transacao_titulo_pagar = pta.id_transacao_titulo_pagar
    left join (select vn.sequencial_titulo_pagar, sum(vn.valor_pago) as valor_pago
                 from zepra_mat.vencimentos_nota vn
                group by vn.sequencial_titulo_pagar) vnt
      on vnt.sequencial_titulo_pagar = a.chave
   where not exists (select 1 from adiantamento_ressarcido x where x.chave = a.chave)
   group by a.codigo_fornecedor, a.razao_social, a.codigo_empresa, a.chave,
            tpa.numero_titulo, tpa.data_baixa, trtp.data, a.data, a.numero_titulo,
            coalesce(adf.valor_adiantamento, a.valor), adf.id_adiantamento_fornecedor,
            a.razao_empresa, tpa.valor, coalesce(vnt.valor_pago, 0), a.cambio
  having coalesce(vnt.valor_pago, 0)
         + sum(coalesce(pta.valor_pago, 0)
               + zepra_fin.pkg_adiantamento_fornecedor_valor_ressarcimento(adf.id_adiantamento_fornecedor, :data_base))
         <= coalesce(adf.valor_adiantamento, a.valor) * a.cambio
  union all
  -- "COMPENSADO COM OCORRENCIA": an offset recorded as the company's advance
  -- occurrence covers what the payments with the advance and its invoice
  -- due dates leave of it. The occurrence's complement carries its date as
  -- day/month/year, possibly with full stops ("16.03.2024" reads as
  -- 16032024); a complement that is not such a date fails the statement,
  -- naming the title and the text, rather than leaving the offset out.
  select a.codigo_fornecedor, a.razao_social, a.codigo_empresa, a.razao_empresa,
         a.chave, a.numero_titulo, a.data,
         a.valor * a.cambio as valor_adiantamento,
         a.valor * a.cambio
           - coalesce(zepra_fin.pkg_titulo_pagar_valorcompensacaoadiantamento(a.chave, :data_base), 0)
           - coalesce((select sum(vn.valor_pago) from zepra_mat.vencimentos_nota vn
                        where vn.sequencial_titulo_pagar = a.chave), 0) as compensado,
         0 as resarcido,
         case when d.texto ~ '^[0-9]{8}$' then to_date(d.texto, 'DDMMYYYY')
              when d.texto ~ '^[0-9]{1,2}[^0-9][0-9]{1,2}[^0-9][0-9]{1,4}$' then to_date(d.texto, 'DD/MM/YYYY')
              when d.texto is not null then
                cast(concat('complemento "', ho.complemento, '" da ocorrência do adiantamento ',
                            a.numero_titulo, ' não é uma data (DD/MM/AAAA)') as date)
         end as data_doc
    from adiantamento_sem_viagem a
    join zepra_fin.historico_ocorrencia ho on ho.sequencial_titulo_pagar = a.chave
    join zepra_fin.parametros pr on pr.codigo_empresa = a.codigo_empresa
                                and pr.ocorrencia_adiantamento = ho.id_ocorrencia_pagar
   cross join lateral (select nullif(btrim(replace(ho.complemento, '.', '')), '') as texto) d
  union all
  -- "COMPENSADOS COM UMA NOTA": the advance's own incoming invoice, when no
  -- due date was paid with it, up to the advance's value.
  select a.codigo_fornecedor, a.razao_social, a.codigo_empresa, a.razao_empresa,
         a.chave, a.numero_titulo, a.data,
         a.valor * a.cambio as valor_adiantamento,
         case when ne.valor_total > a.valor then a.valor else ne.valor_total end as compensado,
         0 as resarcido,
         ne.data_emissao as data_doc
    from adiantamento_sem_viagem a
    join zepra_mat.nota_entrada ne on ne.sequencial_nota_entrada = a.sequencial_nota_entrada
   where not exists (select 1 from zepra_mat.vencimentos_nota vn
                      where vn.sequencial_titulo_pagar = a.chave)
  union all
  -- The advance against its advance records: kept while what was recorded
  -- (or the title's value when nothing was) differs from what the invoices
  -- and the payments with the advance offset, and only when nothing was
  -- offset or the offset advance was also refunded.
  select a.codigo_fornecedor, a.razao_social, a.codigo_empresa, a.razao_empresa,
         a.chave, a.numero_titulo, a.data,
         a.valor * a.cambio as valor_adiantamento,
         r.compensado,
         0 as resarcido,
         a.data_emissao as data_doc
    from adiantamento_sem_viagem a
   -- What the payments with the advance offset up to the base date
   -- (zepra_fin.pkg_titulo_pagar_valorcompensacaoadiantamento), asked once
   -- per advance. The sums below count it once per advance record (and due
   -- date), which is that many times the one value, or nothing without a row.
   cross join lateral (
         select coalesce(zepra_fin.pkg_titulo_pagar_valorcompensacaoadiantamento(a.chave, :data_base), 0) as valor
         offset 0) pago
   cross join lateral (
         select case when count(*) = 0 then null else count(*) * pago.valor end as compensado,
                coalesce(sum(adf.valor_adiantamento), 0) as adiantamento_registrado
           from zepra_fin.adiantamento_fornecedor adf
          where adf.sequencial_titulo_pagar = a.chave) r
   cross join lateral (
         -- One row per advance record and invoice due date of the advance.
         select coalesce(sum(vn.valor_pago), 0)
                + case when count(*) = 0 then null else count(*) * pago.valor end as total
           from zepra_fin.adiantamento_fornecedor adf
           left join zepra_mat.vencimentos_nota vn on vn.sequencial_titulo_pagar = adf.sequencial_titulo_pagar
          where adf.sequencial_titulo_pagar = a.chave) o
   where case when r.adiantamento_registrado = 0 then a.valor * a.cambio
              else r.adiantamento_registrado end <> coalesce(o.total, 0)
     and (r.compensado = 0
          or (r.compensado > 0 and exists (select 1 from adiantamento_ressarcido x where x.chave = a.chave)))
),
adiantamento_em_aberto as (
  -- One group per advance and way of measuring its value, with what its
  -- documents up to the base date offset and refunded; kept while that stays
  -- below the advance's value.
  select d.codigo_empresa,
         d.razao_social,
         d.numero_titulo,
         d.data,
         d.valor_adiantamento,
         sum(case when d.data_doc <= :data_base then coalesce(d.compensado, 0) else 0 end) as t_compensado,
         sum(case when d.data_doc <= :data_base then coalesce(d.resarcido, 0) else 0 end) as t_resarcido
    from documento d
   group by d.codigo_fornecedor, d.razao_social, d.codigo_empresa, d.razao_empresa,
            d.chave, d.numero_titulo, d.data, d.valor_adiantamento
  having sum(case when d.data_doc <= :data_base then coalesce(d.compensado, 0) else 0 end)
         + sum(case when d.data_doc <= :data_base then coalesce(d.resarcido, 0) else 0 end)
         < d.valor_adiantamento
)
select 1 as codigo_grande_grupo,
       'ATIVO' as descricao_grande_grupo,
       104 as codigo_grupo,
       'ADIANTAMENTOS' as descricao_grupo,
       'AF' as origem,
       1 as codigo_subgrupo,
       'ANDIANTAMENTO FORNECEDORES' as descricao_subgrupo,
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
  left join (select 'ADIANTAMENTO FORNECEDOR' as tipo_documento,
                    g.numero_titulo as numero_documento,
                    g.data as data_documento,
                    g.codigo_empresa as empresa_documento,
                    g.razao_social as participante,
                    g.valor_adiantamento - g.t_compensado - g.t_resarcido as valor
               from adiantamento_em_aberto g) d on true
