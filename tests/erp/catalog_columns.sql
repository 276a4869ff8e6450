-- Every schema.table.column that the reports' statements read exists in the
-- stand-in (the list comes on standard input, one name a line; a name with
-- two parts is a table).
\set ON_ERROR_STOP on
CREATE TEMPORARY TABLE nome (nome text);
\copy nome FROM pstdin

DO $$
DECLARE
  faltam text;
  total bigint;
BEGIN
  SELECT count(*) INTO total FROM nome WHERE nome <> '';
  IF total < 200 THEN
    RAISE EXCEPTION 'the list of names looks truncated: % names', total;
  END IF;
  SELECT string_agg(n.nome, ', ' ORDER BY n.nome) INTO faltam
    FROM nome n
   WHERE n.nome <> ''
     AND NOT EXISTS (
       SELECT FROM information_schema.columns c
        WHERE c.table_schema = split_part(n.nome, '.', 1)
          AND c.table_name = split_part(n.nome, '.', 2)
          AND (split_part(n.nome, '.', 3) = '' OR c.column_name = split_part(n.nome, '.', 3)));
  IF faltam IS NOT NULL THEN
    RAISE EXCEPTION 'missing in the stand-in: %', faltam;
  END IF;
END
$$;

-- Money, quantities and codes are numeric, dates are dates, the logo bytes.
DO $$
DECLARE
  errados text;
BEGIN
  SELECT string_agg(format('%s.%s.%s is %s', table_schema, table_name, column_name, data_type), ', ')
    INTO errados
    FROM information_schema.columns
   WHERE table_schema LIKE 'zepra%'
     AND (column_name ~ '^(valor|quantidade|desconto|acrescimo|custo_medio|fator)' AND data_type <> 'numeric'
          OR column_name ~ '^(data|data_[a-z]+)$' AND column_name <> 'data_base' AND data_type <> 'date'
          OR column_name ~ '^codigo_(empresa|material|cliente|fornecedor|almoxarifado)$' AND data_type <> 'numeric');
  IF errados IS NOT NULL THEN
    RAISE EXCEPTION 'wrong types: %', errados;
  END IF;
  IF (SELECT data_type FROM information_schema.columns
       WHERE table_schema = 'zepra_fis' AND table_name = 'empresa' AND column_name = 'logotipo') <> 'bytea' THEN
    RAISE EXCEPTION 'zepra_fis.empresa.logotipo is not bytea';
  END IF;
END
$$;

-- The template holds the one row of zepra.dual and of zepra.config_zepra,
-- and neither table admits a second one.
DO $$
BEGIN
  IF (SELECT count(*) FROM zepra.dual) <> 1 OR (SELECT count(*) FROM zepra.config_zepra) <> 1 THEN
    RAISE EXCEPTION 'zepra.dual and zepra.config_zepra must hold exactly one row';
  END IF;
  BEGIN
    INSERT INTO zepra.dual VALUES ('Y');
    RAISE EXCEPTION 'zepra.dual accepted a second row';
  EXCEPTION WHEN check_violation OR unique_violation THEN NULL;
  END;
  BEGIN
    INSERT INTO zepra.config_zepra (id_config_zepra, moeda_nacional) VALUES (2, 1);
    RAISE EXCEPTION 'zepra.config_zepra accepted a second row';
  EXCEPTION WHEN check_violation OR unique_violation THEN NULL;
  END;
  IF EXISTS (SELECT FROM zepra_fis.empresa) OR EXISTS (SELECT FROM zepra_fin.titulo_receber) THEN
    RAISE EXCEPTION 'the template holds business data';
  END IF;
END
$$;

-- Every function of the stand-in that only reads is STABLE (or IMMUTABLE);
-- what writes is a procedure or a trigger function. The role's challenge
-- and its check keep the session's challenge in a setting and draw random
-- bytes: volatile by nature.
DO $$
DECLARE
  volateis text;
BEGIN
  SELECT string_agg(p.oid::regprocedure::text, ', ') INTO volateis
    FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
   WHERE n.nspname LIKE 'zepra%' AND n.nspname <> 'zepra_cripto' AND p.prokind = 'f' AND p.provolatile = 'v'
     AND p.prorettype <> 'trigger'::regtype
     AND p.oid NOT IN ('zepra.desafio_papel(text)'::regprocedure,
                       'zepra.prova_papel_confere(text, text)'::regprocedure);
  IF volateis IS NOT NULL THEN
    RAISE EXCEPTION 'volatile functions: %', volateis;
  END IF;
END
$$;
