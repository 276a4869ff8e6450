-- Stock, purchases and sales per product family and group, from the branches
-- gathered under "movimentos", with the four totals over all groups that the
-- gross profit and net profit statements take as parameters: every row
-- carries them, so the first row is enough.
select codigo_familia as "CODIGO_FAMILIA",
       codigo_grupo as "CODIGO_GRUPO",
       nome_grupo as "NOME_GRUPO",
       sum(quantidade_estoque_inicial) as "QUANTIDADE_ESTOQUE_INICIAL",
       sum(peso_estoque_inicial) as "PESO_ESTOQUE_INICIAL",
       sum(valor_estoque_inicial) as "VALOR_ESTOQUE_INICIAL",
       sum(compra_quantidade) as "COMPRA_QUANTIDADE",
       sum(compra_peso) as "COMPRA_PESO",
       sum(compra_valor) as "COMPRA_VALOR",
       sum(venda_quantidade) as "VENDA_QUANTIDADE",
       sum(venda_peso) as "VENDA_PESO",
       sum(venda_valor) as "VENDA_VALOR",
       sum(quantidade_estoque_final) as "QUANTIDADE_ESTOQUE_FINAL",
       sum(peso_estoque_final) as "PESO_ESTOQUE_FINAL",
       sum(valor_estoque_final) as "VALOR_ESTOQUE_FINAL",
       sum(sum(venda_valor)) over () as "RECEITAS_VENDAS",
       sum(sum(compra_valor)) over () as "COMPRAS",
       sum(sum(valor_estoque_inicial)) over () as "ESTOQUE_INICIAL",
       sum(sum(valor_estoque_final)) over () as "ESTOQUE_FINAL"
  from movimentos
 group by codigo_familia, codigo_grupo, nome_grupo
 order by codigo_familia, codigo_grupo
