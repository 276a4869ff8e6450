-- One branch of the gross profit as a line of "ramos": the sums of its
-- document rows, read under "documentos". A branch without rows gives a line
-- of nulls, which adds nothing to the statement's sums.
select sum(receitas_vendas) as receitas_vendas,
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
  from documentos
