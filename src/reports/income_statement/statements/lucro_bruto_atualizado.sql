-- Revenue, cost of goods sold, gross profit, its adjustments and the updated
-- gross profit, from the branch rows gathered under "ramos". Always exactly
-- one row. The raw sums (s) stay null where no branch row has a value: the
-- four parameters and the two returns are shown as they are; every other
-- figure counts a null sum as 0 (n).
select s.receitas_vendas as "RECEITAS_VENDAS",
       s.devolucao_vendas as "DEVOLUCAO_VENDAS",
       n.receitas_vendas - n.devolucao_vendas as "RECEITA_LIQUIDA",
       s.estoque_inicial as "ESTOQUE_INICIAL",
       s.compras as "COMPRAS",
       s.devolucao_compras as "DEVOLUCAO_COMPRAS",
       s.estoque_final as "ESTOQUE_FINAL",
       cmv.valor as "CMV",
       lb.valor as "LUCRO_BRUTO",
       n.descontos_concedidos as "DESCONTOS_CONCEDIDOS",
       n.juros_cobrados as "JUROS_COBRADOS",
       n.abatimento_concedido as "ABATIMENTO_CONCEDIDO",
       n.abatimento_acordo as "ABATIMENTO_ACORDO",
       n.baixa_cancelamento as "BAIXA_CANCELAMENTO",
       n.baixa_cancelamento_pagar as "BAIXA_CANCELAMENTO_PAGAR",
       n.descontos_obtidos as "DESCONTOS_OBTIDOS",
       n.juros_pagos as "JUROS_PAGOS",
       n.receitas_diversas as "RECEITAS_DIVERSAS",
       n.ajustes_cc as "AJUSTES_CC",
       -- The signs are those printed beside the adjustment lines.
       lb.valor + (- n.descontos_concedidos
                   + n.juros_cobrados
                   - n.abatimento_concedido
                   - n.abatimento_acordo
                   - n.baixa_cancelamento
                   + n.baixa_cancelamento_pagar
                   + n.descontos_obtidos
                   - n.juros_pagos
                   + n.receitas_diversas
                   + n.ajustes_cc) as "LUCRO_BRUTO_ATUALIZADO"
  from (select sum(receitas_vendas) as receitas_vendas,
               sum(devolucao_vendas) as devolucao_vendas,
               sum(estoque_inicial) as estoque_inicial,
               sum(compras) as compras,
               sum(devolucao_compras) as devolucao_compras,
               sum(estoque_final) as estoque_final,
               sum(descontos_concedidos) as descontos_concedidos,
               sum(juros_cobrados) as juros_cobrados,
               sum(abatimento_concedido) as abatimento_concedido,
               sum(abatimento_acordo) as abatimento_acordo,
               sum(baixa_cancelamento) as baixa_cancelamento,
               sum(baixa_cancelamento_pagar) as baixa_cancelamento_pagar,
               sum(descontos_obtidos) as descontos_obtidos,
               sum(juros_pagos) as juros_pagos,
               sum(receitas_diversas) as receitas_diversas,
               sum(ajustes_cc) as ajustes_cc
          from ramos) s
 cross join lateral (
       select coalesce(s.receitas_vendas, 0) as receitas_vendas,
              coalesce(s.devolucao_vendas, 0) as devolucao_vendas,
              coalesce(s.estoque_inicial, 0) as estoque_inicial,
              coalesce(s.compras, 0) as compras,
              coalesce(s.devolucao_compras, 0) as devolucao_compras,
              coalesce(s.estoque_final, 0) as estoque_final,
              coalesce(s.descontos_concedidos, 0) as descontos_concedidos,
              coalesce(s.juros_cobrados, 0) as juros_cobrados,
              coalesce(s.abatimento_concedido, 0) as abatimento_concedido,
              coalesce(s.abatimento_acordo, 0) as abatimento_acordo,
              coalesce(s.baixa_cancelamento, 0) as baixa_cancelamento,
              coalesce(s.baixa_cancelamento_pagar, 0) as baixa_cancelamento_pagar,
              coalesce(s.descontos_obtidos, 0) as descontos_obtidos,
              coalesce(s.juros_pagos, 0) as juros_pagos,
              coalesce(s.receitas_diversas, 0) as receitas_diversas,
              coalesce(s.ajustes_cc, 0) as ajustes_cc) n
 cross join lateral (
       select n.estoque_inicial + n.compras - n.devolucao_compras - n.estoque_final as valor) cmv
 cross join lateral (
       select (n.receitas_vendas - n.devolucao_vendas) - cmv.valor as valor) lb
