-- The document rows of one branch of the expenses, read under "documentos":
-- of every line (TODAS_AS_LINHAS 1), or of the line that despesa_contabil.sql
-- prints as CODIGO_OBJETO_CUSTO, DESCRICAO_OBJETO_CUSTO, CODIGO_EMPENHO and
-- CONTA_CONTABIL (no cost object without the breakdown).
select tipo_documento,
       numero_documento,
       data_documento,
       empresa_documento,
       participante,
       valor_credito,
       valor_debito
  from documentos
 where :todas_as_linhas = 1
    or (codigo_objeto_custo is not distinct from cast(:codigo_objeto_custo as numeric)
        and coalesce(descricao_objeto_custo, 'SEM OBJETO DE CUSTO')
            = cast(:descricao_objeto_custo as text)
        and codigo_empenho = cast(:codigo_empenho as numeric)
        and conta_contabil = cast(:conta_contabil as text))
