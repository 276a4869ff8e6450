-- Net profit: the updated gross profit plus the signed expense total (credits
-- minus debits, so negative when expenses exceed credits), and its share of
-- gross sales in percent, unrounded; 0 when there were no sales.
select l.lucro_liquido as "LUCRO_LIQUIDO",
       case when coalesce(cast(:valor_venda as numeric), 0) <> 0
            then (l.lucro_liquido / cast(:valor_venda as numeric)) * 100
            else 0
       end as "PERC_SOBRE_FATURAMENTO"
  from zepra.dual
 cross join lateral (
       select coalesce(cast(:lucro_bruto as numeric), 0)
              + coalesce(cast(:total_despesas as numeric), 0) as lucro_liquido) l
