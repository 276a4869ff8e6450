-- User messages for database errors.

-- The message to show the user for the database error text p_erro: the
-- message registered in zepra.mensagem_erro for the longest code that the
-- text carries as a word of its own (an SQLSTATE such as 23505, an Oracle
-- number such as ORA-00001, or a marker word); the text itself when it
-- carries none; null for a null text.
CREATE FUNCTION zepra.pkg_erro_mensagem_erro(p_erro text) RETURNS text
LANGUAGE sql STABLE
AS $$
  SELECT coalesce(
           (SELECT m.mensagem
              FROM zepra.mensagem_erro m
             WHERE p_erro ~ ('(^|[^[:alnum:]])' || regexp_replace(m.codigo, '([^[:alnum:]])', '\\\1', 'g')
                             || '($|[^[:alnum:]])')
             ORDER BY length(m.codigo) DESC, m.codigo
             LIMIT 1),
           p_erro)
$$;
