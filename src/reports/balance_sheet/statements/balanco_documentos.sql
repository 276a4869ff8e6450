-- The document rows of one branch that make up one printed line, read under
-- "documentos" (see balanco_ramo.sql): the line is the one whose printed
-- columns are the parameters. Lines that print alike (the renegotiated
-- payables of several accounts) are told apart by their total: the first,
-- by its hidden key, whose total is the printed saldo. Where the branch
-- rounds the line's total, arredondamento is what rounding added to the sum
-- of the rows (on every row of the line), so that the list can add up to the
-- printed figure.
select e.tipo_documento,
       e.numero_documento,
       e.data_documento,
       e.empresa_documento,
       e.participante,
       e.valor,
       e.saldo_linha - e.soma_linha as arredondamento
  from (select l.*,
               dense_rank() over (order by l.linha nulls first) as ordem
          from (select d.*,
                       case when d.casas_soma is null then sum(d.valor) over linha
                            else round(sum(d.valor) over linha, d.casas_soma) end as saldo_linha,
                       sum(d.valor) over linha as soma_linha
                  from documentos d
                 where d.codigo_grupo = :codigo_grupo
                   and d.descricao_grupo is not distinct from :descricao_grupo
                   and d.origem is not distinct from :origem
                   and d.codigo_subgrupo is not distinct from :codigo_subgrupo
                   and d.descricao_subgrupo is not distinct from :descricao_subgrupo
                   and d.detalhes_1 is not distinct from :detalhes_1
                   and d.detalhes_2 is not distinct from :detalhes_2
                window linha as (partition by d.linha)) l
         where l.saldo_linha is not distinct from :saldo) e
 where e.ordem = 1
   and e.valor <> 0
