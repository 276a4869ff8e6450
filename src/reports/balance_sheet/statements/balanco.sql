-- The balance sheet rows in print order, read from "linhas", the lines of
-- every group gathered ahead of this select. Each row is numbered within its
-- group: the layout prints a group's subtotal on the row whose number equals
-- the group's row count. Rows that tie on subgroup and first detail (the
-- movement lines of the period's result, several renegotiation lines) are
-- told apart by their remaining columns, and the rows are printed in the
-- order of those numbers, so the last printed row of a group is always the
-- one that carries the subtotal. Asset groups are all numbered below the
-- liability groups, so the assets come first.
select n.codigo_grande_grupo as "CODIGO_GRANDE_GRUPO",
       n.descricao_grande_grupo as "DESCRICAO_GRANDE_GRUPO",
       n.codigo_grupo as "CODIGO_GRUPO",
       n.descricao_grupo as "DESCRICAO_GRUPO",
       n.origem as "ORIGEM",
       n.codigo_subgrupo as "CODIGO_SUBGRUPO",
       n.descricao_subgrupo as "DESCRICAO_SUBGRUPO",
       n.detalhes_1 as "DETALHES_1",
       n.detalhes_2 as "DETALHES_2",
       n.saldo as "SALDO",
       n.saldo_computado as "SALDO_COMPUTADO",
       n.rowcontrol_count as "ROWCONTROL_COUNT",
       n.rowcontrol_num as "ROWCONTROL_NUM"
  from (select l.*,
               count(*) over (partition by l.codigo_grupo) as rowcontrol_count,
               row_number() over (partition by l.codigo_grupo
                                  order by l.codigo_grupo, l.codigo_subgrupo, l.detalhes_1,
                                           l.descricao_subgrupo, l.origem, l.detalhes_2, l.saldo) as rowcontrol_num
          from linhas l) n
 order by n.codigo_grupo, n.rowcontrol_num;
