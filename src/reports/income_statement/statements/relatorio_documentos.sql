-- The document rows of one branch of the movements, read under
-- "documentos": of every group (TODOS_OS_GRUPOS 1), or of the group that
-- relatorio.sql prints as CODIGO_FAMILIA, CODIGO_GRUPO and NOME_GRUPO (the
-- family and group are null for the titles without a note).
select tipo_documento,
       numero_documento,
       data_documento,
       empresa_documento,
       participante,
       quantidade_estoque_inicial,
       peso_estoque_inicial,
       valor_estoque_inicial,
       compra_quantidade,
       compra_peso,
       compra_valor,
       venda_quantidade,
       venda_peso,
       venda_valor,
       quantidade_estoque_final,
       peso_estoque_final,
       valor_estoque_final
  from documentos
 where :todos_os_grupos = 1
    or (codigo_familia is not distinct from cast(:codigo_familia as numeric)
        and codigo_grupo is not distinct from cast(:codigo_grupo as numeric)
        and nome_grupo is not distinct from cast(:nome_grupo as text))
