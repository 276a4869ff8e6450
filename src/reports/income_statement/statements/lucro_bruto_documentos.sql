-- The document rows of one branch of the gross profit, read under
-- "documentos", as a detail list shows them: each with its own amounts, in
-- the columns of the figures they feed.
select tipo_documento,
       numero_documento,
       data_documento,
       empresa_documento,
       participante,
       devolucao_vendas,
       devolucao_compras,
       descontos_concedidos,
       juros_cobrados,
       abatimento_concedido,
       abatimento_acordo,
       baixa_cancelamento,
       baixa_cancelamento_pagar,
       descontos_obtidos,
       juros_pagos,
       receitas_diversas,
       ajustes_cc
  from documentos
