-- One branch of the balance sheet as its lines of "linhas": its document
-- rows, read under "documentos", totalled per line. Every row carries its
-- line, its part of the line's saldo (valor) and how the branch totals it:
--   linha       tells apart lines that print alike (null for most);
--   sinal       saldo_computado = saldo * sinal (-1 on most liabilities);
--   casas_soma  the decimals the total is brought to, when the branch rounds
--               the total rather than each row (null: not rounded);
--   omite_zero  the branch leaves out a line that totals 0.
-- A branch that always gives its line reads its documents through a left
-- join from one row, so that with none it still gives a row of the line,
-- with a null (or 0) valor.
select d.codigo_grande_grupo,
       d.descricao_grande_grupo,
       d.codigo_grupo,
       d.descricao_grupo,
       d.origem,
       d.codigo_subgrupo,
       d.descricao_subgrupo,
       d.detalhes_1,
       d.detalhes_2,
       d.saldo,
       d.saldo * d.sinal as saldo_computado
  from (select codigo_grande_grupo, descricao_grande_grupo, codigo_grupo, descricao_grupo, origem,
               codigo_subgrupo, descricao_subgrupo, detalhes_1, detalhes_2, sinal, omite_zero,
               case when casas_soma is null then sum(valor) else round(sum(valor), casas_soma) end as saldo
          from documentos
         group by codigo_grande_grupo, descricao_grande_grupo, codigo_grupo, descricao_grupo, origem,
                  codigo_subgrupo, descricao_subgrupo, detalhes_1, detalhes_2, linha, sinal,
                  casas_soma, omite_zero) d
 where not d.omite_zero or d.saldo <> 0
