-- Whether the ERP lets a session prove the role password without sending it
-- (zepra.desafio_papel); older ERPs only take it as COPY data.
SELECT to_regprocedure('zepra.desafio_papel(text)') IS NOT NULL
