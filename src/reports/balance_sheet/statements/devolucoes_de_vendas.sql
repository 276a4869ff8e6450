-- "DEVOLUCOES DE VENDAS": what the company still owes its customers at the
-- base date for goods they returned: the value of their return notes, less
-- the abatements granted on their titles (plus the abatements reversed),
-- less what was offset against payables or refunded through payable titles
-- or by hand through the bank. The chosen company plays no part: return
-- notes and instructions count for company 1, and the companies listed
-- under key 1 of zepra.clausula_in restrict the return notes and the manual
-- refunds. Always one line, 0 when nothing counts; one row per document.
with valor as (
  -- One row per document, with its amount in the one column of its kind.
  -- The return notes of company 1 entered by the base date, once per note
  -- and customer however many bulletins they have.
  select 'NOTA DE DEVOLUCAO' as tipo_documento,
         cast(ne.nota_entrada as text) as numero_documento,
         ne.data_entrada as data_documento,
         ne.codigo_empresa as empresa_documento,
         c.razao_social as participante,
         ne.valor_total as valor_devolucao,
         null::numeric as instrucao_devolucao,
         null::numeric as instrucao_estorno,
         null::numeric as compensado,
         null::numeric as ressarcido,
         null::numeric as ressarcido_manual
    from (select b.sequencial_nota_entrada,
                 b.codigo_cliente
            from zepra_ven.boletim_ocorrencia_dev b
            join zepra_mat.nota_entrada ne on ne.sequencial_nota_entrada = b.sequencial_nota_entrada
           where ne.data_entrada <= :data_base
             and ne.codigo_empresa in (select c.numero from zepra.clausula_in c where c.chave = 1)
           group by b.sequencial_nota_entrada, b.codigo_cliente) b
    join zepra_fin.cliente c on c.codigo_cliente = b.codigo_cliente
    join zepra_mat.nota_entrada ne on ne.sequencial_nota_entrada = b.sequencial_nota_entrada
   where ne.data_entrada <= :data_base
     and ne.codigo_empresa = 1
  union all
  -- "CONTRA PARTIDA - INSTRUCAO ABATIMENTO (DENTRO DO PERIODO)" ('A') and
  -- "CONTRA PARTIDA - INSTRUCAO ESTORNO" ('S'): abatements granted and
  -- reversed by the base date on titles of a return bulletin of company 1,
  -- the amount being the instruction's complement. A complement that is not
  -- a number fails the statement.
  select 'INSTRUCAO TITULO RECEBER',
         cast(i.id_instrucao_titulo as text),
         i.data,
         ne.codigo_empresa,
         c.razao_social,
         null,
         case when ic.tipo_modificacao = 'A' then cast(nullif(i.complemento, '') as numeric) end,
         case when ic.tipo_modificacao = 'S' then cast(nullif(i.complemento, '') as numeric) end,
         null,
         null,
         null
    from zepra_fin.instrucao_titulo i
    join zepra_fin.instrucao_cobranca ic on ic.codigo_instrucao_cobranca = i.codigo_instrucao_cobranca
    join zepra_ven.boletim_ocorrencia_dev b on b.id_boletim_ocorrencia_dev = i.id_boletim_ocorrencia_dev
    join zepra_fin.cliente c on c.codigo_cliente = b.codigo_cliente
    join zepra_mat.nota_entrada ne on ne.sequencial_nota_entrada = b.sequencial_nota_entrada
   where ic.tipo_modificacao in ('A', 'S')
     and i.data <= :data_base
     and ne.codigo_empresa = 1
  union all
  -- "CONTRA PARTIDA - TITULOS A PAGAR (COMPENSADO)": invoice write-offs by
  -- the base date in payment transactions that offset a return note, each
  -- write-off once per note.
  select 'BAIXA TITULO PAGAR', cast(p.id_pagamento_fatura as text), p.data, ne.codigo_empresa, c.razao_social,
         null, null, null, p.valor_bruto, null, null
    from (select distinct tr.sequencial_nota_entrada, e.id_pagamento_fatura
            from zepra_fin.transacao_receber_pagar tr
            join zepra_fin.transacao_pagar_efetuada e on e.id_transacao_pagamento = tr.id_transacao_pagamento) x
    join zepra_fin.pagamento_fatura p on p.id_pagamento_fatura = x.id_pagamento_fatura
    join zepra_mat.nota_entrada ne on ne.sequencial_nota_entrada = x.sequencial_nota_entrada
    join zepra_fin.cliente c on c.codigo_cliente = ne.codigo_cliente
   where p.data <= :data_base
     and exists (select 1 from zepra_ven.boletim_ocorrencia_dev b
                  where b.sequencial_nota_entrada = ne.sequencial_nota_entrada)
  union all
  -- "CONTRA PARTIDA - TITULOS A PAGAR (RESSARCIDO)": payments by the base
  -- date of payable titles that pay a due date of a return note.
  select 'PAGAMENTO TITULO PAGAR', t.numero_titulo, p.data, t.codigo_empresa, c.razao_social,
         null, null, null, null, p.valor_bruto, null
    from zepra_fin.pagamento_titulo p
    join zepra_fin.titulo_pagar t on t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
    join zepra_mat.vencimentos_nota vn on vn.sequencial_titulo_pagar = t.sequencial_titulo_pagar
    join zepra_mat.nota_entrada ne on ne.sequencial_nota_entrada = vn.sequencial_nota_entrada
    join zepra_fin.cliente c on c.codigo_cliente = ne.codigo_cliente
   where p.data <= :data_base
     and exists (select 1 from zepra_ven.boletim_ocorrencia_dev b
                  where b.sequencial_nota_entrada = ne.sequencial_nota_entrada)
  union all
  -- "CONTRA PARTIDA - MOVIMENTO BANCARIO RESSARCIMENTO DEV": manual bank
  -- movements of history 453 by the base date, neither transfers nor made
  -- by receipts or payments, booked to an existing account, in the accounts
  -- (66 and 76 apart) of the companies listed under key 1; credit or debit,
  -- the value counts as a refund.
  select 'MOVIMENTO BANCARIO', coalesce(nullif(m.documento, ''), cast(m.sequencial_movimento_bancario as text)),
         m.data, cc.codigo_empresa, nullif(m.complemento, ''),
         null, null, null, null, null, m.valor
    from zepra_fin.movimento_bancario m
    join zepra_fin.especie_movimento e on e.codigo_especie_movimento = m.codigo_especie_movimento
    join zepra_fin.historico_bancario h on h.codigo_historico_bancario = m.codigo_historico
    join zepra_fin.conta_corrente cc on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
   where m.codigo_historico = 453
     and m.data <= :data_base
     and m.origem not in ('P', 'R')
     and e.tipo in ('C', 'D')
     and h.transferencia = 0
     and exists (select 1 from zepra_fis.conta_contabil c
                  where c.conta = coalesce(m.codigo_empenho, h.codigo_empenho))
     and cc.sequencial_conta_corrente not in (66, 76)
     and cc.codigo_empresa in (select c.numero from zepra.clausula_in c where c.chave = 1)
)
select 2 as codigo_grande_grupo,
       'PASSIVO' as descricao_grande_grupo,
       203 as codigo_grupo,
       'COMPENSAÇÕES' as descricao_grupo,
       'DV' as origem,
       1 as codigo_subgrupo,
       'DEVOLUCOES DE VENDAS' as descricao_subgrupo,
       null::text as detalhes_1,
       null::text as detalhes_2,
       null::text as linha,
       -1 as sinal,
       null::integer as casas_soma,
       false as omite_zero,
       d.tipo_documento,
       d.numero_documento,
       d.data_documento,
       d.empresa_documento,
       d.participante,
       coalesce(d.valor, 0) as valor
  -- The line shows even when no document counts: then at 0.
  from (select 1) linha
  left join (select v.tipo_documento,
                    v.numero_documento,
                    v.data_documento,
                    v.empresa_documento,
                    v.participante,
                    coalesce(v.valor_devolucao, 0)
                      - coalesce(v.instrucao_devolucao, 0)
                      + coalesce(v.instrucao_estorno, 0)
                      - coalesce(v.compensado, 0)
                      - coalesce(v.ressarcido, 0)
                      - coalesce(v.ressarcido_manual, 0) as valor
               from valor v) d on true
