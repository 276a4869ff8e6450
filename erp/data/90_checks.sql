-- Checks of the generated data, set-wise: every foreign key holds (they
-- were not checked row by row during the load), and no title was settled
-- beyond its value.

DO $$
DECLARE
  fk record;
  orfaos bigint;
BEGIN
  FOR fk IN
    SELECT c.conname, c.conrelid::regclass AS filha, c.confrelid::regclass AS mae,
           (SELECT string_agg(format('f.%I IS NOT NULL', a.attname), ' AND ')
              FROM unnest(c.conkey) k JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k) AS preenchida,
           (SELECT string_agg(format('m.%I = f.%I', am.attname, af.attname), ' AND ')
              FROM unnest(c.conkey, c.confkey) AS k(f, m)
              JOIN pg_attribute af ON af.attrelid = c.conrelid AND af.attnum = k.f
              JOIN pg_attribute am ON am.attrelid = c.confrelid AND am.attnum = k.m) AS igual
      FROM pg_constraint c
     WHERE c.contype = 'f' AND c.connamespace::regnamespace::text LIKE 'zepra%'
  LOOP
    EXECUTE format('SELECT count(*) FROM %s f WHERE %s AND NOT EXISTS (SELECT FROM %s m WHERE %s)',
                   fk.filha, fk.preenchida, fk.mae, fk.igual)
       INTO orfaos;
    IF orfaos > 0 THEN
      RAISE EXCEPTION 'demo data: % rows of % break foreign key % to %', orfaos, fk.filha, fk.conname, fk.mae;
    END IF;
  END LOOP;
END
$$;

DO $$
BEGIN
  IF EXISTS (SELECT FROM zepra_fin.titulo_receber t
              WHERE zepra_fin.pkg_titulo_receber_valor_aberto(t.sequencial_titulo_receber, date 'infinity') < 0) THEN
    RAISE EXCEPTION 'demo data: a receivable title is settled beyond its value';
  END IF;
  IF EXISTS (SELECT FROM zepra_fin.titulo_pagar t
              WHERE zepra_fin.pkg_titulo_pagar_valor_aberto(t.sequencial_titulo_pagar, date 'infinity') < 0) THEN
    RAISE EXCEPTION 'demo data: a payable title is settled beyond its value';
  END IF;
END
$$;
