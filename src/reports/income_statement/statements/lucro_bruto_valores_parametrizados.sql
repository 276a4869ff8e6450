-- "VALORES PARAMETRIZADOS": gross sales, opening stock, purchases and closing
-- stock, as totalled by the movement statement, enter as one row.
select cast(:receitas_vendas as numeric) as receitas_vendas,
       cast(null as numeric) as devolucao_vendas,
       cast(:estoque_inicial as numeric) as estoque_inicial,
       cast(:compras as numeric) as compras,
       cast(null as numeric) as devolucao_compras,
       cast(:estoque_final as numeric) as estoque_final,
       cast(null as numeric) as descontos_concedidos,
       cast(null as numeric) as juros_cobrados,
       cast(null as numeric) as abatimento_concedido,
       cast(null as numeric) as abatimento_acordo,
       cast(null as numeric) as baixa_cancelamento,
       cast(null as numeric) as baixa_cancelamento_pagar,
       cast(null as numeric) as descontos_obtidos,
       cast(null as numeric) as juros_pagos,
       cast(null as numeric) as receitas_diversas,
       cast(null as numeric) as ajustes_cc
  from zepra.dual
