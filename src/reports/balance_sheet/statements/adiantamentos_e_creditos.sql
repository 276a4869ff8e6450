-- Money received in the company's accounts and not yet matched to what it
-- pays, valued at the base date: customer advances ('A') and unidentified
-- ('I') or improper ('V') credits, each less what was identified, paid out or
-- returned. Two liability lines, always present, empty when nothing counts;
-- one row per advance or credit.
with credito as not materialized (
  -- Each undefined credit with the bank movement that brought it in, in an
  -- account of the chosen company (of every company for company 0).
  select i.id_credito_indefinido,
         i.tipo,
         i.valor,
         i.codigo_cliente,
         i.data_identificacao,
         -- A reversal is recorded by naming its user; an empty name, which
         -- the ERP's database reads as null, records none.
         u.usuario_estorno,
         case when u.usuario_estorno is null then 0 else 1 end as estornado,
         i.data_devolucao,
         m.sequencial_movimento_bancario,
         m.data,
         m.documento,
         cc.codigo_empresa,
         cc.numero_conta,
         cc.nome,
         a.codigo_banco
    from zepra_fin.credito_indefinido i
    join zepra_fin.movimento_bancario m on m.sequencial_movimento_bancario = i.sequencial_movimento_bancario
    join zepra_fin.conta_corrente cc on cc.sequencial_conta_corrente = m.sequencial_conta_corrente
    join zepra_fin.agencia a on a.sequencial_agencia = cc.sequencial_agencia
   cross join lateral (select nullif(i.usuario_estorno, '') as usuario_estorno) u
   where cc.codigo_empresa = case when :codigo_empresa = 0 then cc.codigo_empresa else :codigo_empresa end
),
adiantamento_cliente as (
  -- Customer advances received by the base date and still outstanding then:
  -- neither identified nor reversed, or identified only after the base date.
  -- Identified: the receipts on the advance's movement up to the base date,
  -- the pre-dated cheques on it (whatever the cheque's own date, the advance's
  -- movement being dated by the base date) and the returns of the advance up
  -- to the base date.
  select c.documento,
         c.sequencial_movimento_bancario,
         c.data,
         c.codigo_empresa,
         cl.razao_social,
         c.valor,
         coalesce((select sum(r.valor_liquido)
                     from zepra_fin.recebimento_titulo r
                    where r.sequencial_movimento_bancario = c.sequencial_movimento_bancario
                      and r.data <= :data_base), 0)
         + case when c.data <= :data_base
                then coalesce((select sum(h.valor_liquido)
                                 from zepra_fin.movimento_cheque_pre h
                                where h.sequencial_movimento_bancario = c.sequencial_movimento_bancario), 0)
                else 0
           end
         + coalesce((select sum(x.valor)
                       from zepra_fin.credito_identificado_devolucao d
                       join zepra_fin.movimento_bancario x
                         on x.sequencial_movimento_bancario = d.sequencial_movimento_bancario
                      where d.id_credito_indefinido = c.id_credito_indefinido
                        and x.data <= :data_base), 0) as identificado
    from credito c
    join zepra_fis.empresa e on e.codigo_empresa = c.codigo_empresa
    left join zepra_fin.cliente cl on cl.codigo_cliente = c.codigo_cliente
   where c.tipo = 'A'
     and c.data <= :data_base
     and ((c.data_identificacao is null and c.usuario_estorno is null)
          or c.data_identificacao > :data_base)
),
identificacao as (
  -- What identified each unidentified or improper credit by the base date,
  -- one row per identifying document, a row with 0 where nothing did.
  -- "Titulo": receipts of titles paid with the credit.
  select c.id_credito_indefinido, c.valor, c.estornado,
         coalesce(r.valor_liquido, 0) as identificado
    from credito c
    left join zepra_fin.credito_identificado ci on ci.id_credito_indefinido = c.id_credito_indefinido
    left join zepra_fin.recebimento_titulo r on r.id_recebimento_titulo = ci.id_recebimento_titulo
   where c.tipo = 'I'
     and c.data <= :data_base
     and coalesce(r.data, :data_base) <= :data_base
  union all
  -- "Cheque": pre-dated cheques on the credit's movement.
  select c.id_credito_indefinido, c.valor, c.estornado, h.valor_liquido
    from credito c
    join zepra_fin.movimento_cheque_pre h on h.sequencial_movimento_bancario = c.sequencial_movimento_bancario
   where c.tipo = 'I'
     and c.data <= :data_base
     and h.data <= :data_base
  union all
  -- "Devolucao": the credit given back through a bank movement.
  select c.id_credito_indefinido, c.valor, c.estornado, x.valor
    from credito c
    join zepra_fin.credito_identificado_devolucao d on d.id_credito_indefinido = c.id_credito_indefinido
    join zepra_fin.movimento_bancario x on x.sequencial_movimento_bancario = d.sequencial_movimento_bancario
   where c.tipo = 'I'
     and c.data <= :data_base
     and x.data <= :data_base
  union all
  -- "Pendente": nothing on the credit yet.
  select c.id_credito_indefinido, c.valor, c.estornado, 0
    from credito c
   where c.tipo = 'I'
     and c.data <= :data_base
     and not exists (select 1 from zepra_fin.recebimento_titulo r
                      where r.sequencial_movimento_bancario = c.sequencial_movimento_bancario
                        and r.data <= :data_base)
     and not exists (select 1 from zepra_fin.movimento_cheque_pre h
                      where h.sequencial_movimento_bancario = c.sequencial_movimento_bancario
                        and h.data <= :data_base)
     and not exists (select 1
                       from zepra_fin.credito_identificado_devolucao d
                       join zepra_fin.movimento_bancario x
                         on x.sequencial_movimento_bancario = d.sequencial_movimento_bancario
                      where d.id_credito_indefinido = c.id_credito_indefinido
                        and x.data <= :data_base)
  union all
  -- "Pendente Indevido": an improper credit not yet returned.
  select c.id_credito_indefinido, c.valor, c.estornado, 0
    from credito c
   where c.tipo = 'V'
     and c.data <= :data_base
     and (c.data_devolucao is null or c.data_devolucao >= :data_base)
  union all
  -- "Devolucao Indevido": an improper credit returned, whenever it came in.
  select c.id_credito_indefinido, c.valor, c.estornado, c.valor
    from credito c
   where c.tipo = 'V'
     and c.data_devolucao <= :data_base
),
credito_em_aberto as (
  -- Credits with a positive balance left that were never reversed; a credit
  -- identified beyond its value is simply not counted.
  select i.id_credito_indefinido,
         i.valor - sum(i.identificado) as saldo
    from identificacao i
   group by i.id_credito_indefinido, i.valor, i.estornado
  having i.valor - sum(i.identificado) > 0
     and i.estornado = 0
)
select 2 as codigo_grande_grupo,
       'PASSIVO' as descricao_grande_grupo,
       202 as codigo_grupo,
       'ADIANTAMENTOS' as descricao_grupo,
       'AC' as origem,
       1 as codigo_subgrupo,
       'ADIANTAMENTO CLIENTES' as descricao_subgrupo,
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
       d.valor
  -- The line shows even when no document qualifies: then with nothing.
  from (select 1) linha
  left join (select 'ADIANTAMENTO CLIENTE' as tipo_documento,
                    coalesce(nullif(a.documento, ''), cast(a.sequencial_movimento_bancario as text)) as numero_documento,
                    a.data as data_documento,
                    a.codigo_empresa as empresa_documento,
                    a.razao_social as participante,
                    -- An advance identified beyond its value reduces the line.
                    a.valor - a.identificado as valor
               from adiantamento_cliente a) d on true
union all
select 2 as codigo_grande_grupo,
       'PASSIVO' as descricao_grande_grupo,
       202 as codigo_grupo,
       'ADIANTAMENTOS' as descricao_grupo,
       'CI' as origem,
       2 as codigo_subgrupo,
       'CREDITOS NÃO IDENTIFICADOS' as descricao_subgrupo,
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
       d.valor
  -- The line shows even when no document qualifies: then with nothing.
  from (select 1) linha
  left join (select 'CREDITO NAO IDENTIFICADO' as tipo_documento,
                    coalesce(nullif(c.documento, ''), cast(c.sequencial_movimento_bancario as text)) as numero_documento,
                    c.data as data_documento,
                    c.codigo_empresa as empresa_documento,
                    c.nome as participante,
                    s.saldo as valor
               from credito_em_aberto s
               join credito c on c.id_credito_indefinido = s.id_credito_indefinido) d on true
