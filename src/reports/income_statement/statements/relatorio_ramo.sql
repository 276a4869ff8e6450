-- One branch of the movements as lines of "movimentos": its document rows,
-- read under "documentos", summed per family and group. A group whose every
-- sum is 0 or null is left out.
select codigo_grupo,
       nome_grupo,
       codigo_familia,
       sum(quantidade_estoque_inicial) as quantidade_estoque_inicial,
       sum(peso_estoque_inicial) as peso_estoque_inicial,
       sum(valor_estoque_inicial) as valor_estoque_inicial,
       sum(compra_quantidade) as compra_quantidade,
       sum(compra_peso) as compra_peso,
       sum(compra_valor) as compra_valor,
       sum(venda_quantidade) as venda_quantidade,
       sum(venda_peso) as venda_peso,
       sum(venda_valor) as venda_valor,
       sum(quantidade_estoque_final) as quantidade_estoque_final,
       sum(peso_estoque_final) as peso_estoque_final,
       sum(valor_estoque_final) as valor_estoque_final
  from documentos
 group by codigo_familia, codigo_grupo, nome_grupo
having sum(quantidade_estoque_inicial) <> 0
    or sum(peso_estoque_inicial) <> 0
    or sum(valor_estoque_inicial) <> 0
    or sum(compra_quantidade) <> 0
    or sum(compra_peso) <> 0
    or sum(compra_valor) <> 0
    or sum(venda_quantidade) <> 0
    or sum(venda_peso) <> 0
    or sum(venda_valor) <> 0
    or sum(quantidade_estoque_final) <> 0
    or sum(peso_estoque_final) <> 0
    or sum(valor_estoque_final) <> 0
