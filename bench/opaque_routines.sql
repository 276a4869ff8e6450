-- The ERP's routines made opaque to the planner, as an ERP's own routines
-- may well be: each keeps its name and arguments but becomes a PL/pgSQL
-- function that calls the stand-in's version (renamed <name>_inlinable), so
-- that no statement can have a routine's body inlined into its plan. Same
-- results, every call a real call. Loaded by scripts/bench into a copy of a
-- bench database.
DO $$
DECLARE
  f record;
  call text;
BEGIN
  FOR f IN
    SELECT p.oid::regprocedure AS signature, n.nspname AS schema, p.proname AS name,
           p.pronargs AS nargs, p.proretset AS returns_set, p.proisstrict AS is_strict,
           pg_get_function_arguments(p.oid) AS arguments, pg_get_function_result(p.oid) AS result
      FROM pg_proc p
      JOIN pg_namespace n ON n.oid = p.pronamespace
     WHERE (n.nspname, p.proname) IN (
             ('zepra_fin', 'pkg_titulo_pagar_valor_aberto'),
             ('zepra_fin', 'pkg_titulo_pagar_valorcompensacaoadiantamento'),
             ('zepra_fin', 'pkg_titulo_receber_valor_aberto'),
             ('zepra_fin', 'pkg_adiantamento_fornecedor_valor_ressarcimento'),
             ('zepra_fin', 'saldo_anterior'),
             ('zepra_fin', 'valor_indice'),
             ('zepra_mat', 'custo_medio'),
             ('zepra_mat', 'estoque_atual_almoxarifado'),
             ('zepra_mat', 'pkg_conta_corrente_estoque_quantidade_convertida'),
             ('zepra_mat', 'pkg_saldo_estoque_ppl_saldo_estoque_atual'))
  LOOP
    EXECUTE format('ALTER FUNCTION %s RENAME TO %I', f.signature, f.name || '_inlinable');
    call := format('%I.%I(%s)', f.schema, f.name || '_inlinable',
                   (SELECT string_agg('$' || i, ', ') FROM generate_series(1, f.nargs) i));
    EXECUTE format('CREATE FUNCTION %I.%I(%s) RETURNS %s LANGUAGE plpgsql STABLE %s AS %L',
                   f.schema, f.name, f.arguments, f.result,
                   CASE WHEN f.is_strict THEN 'STRICT' ELSE '' END,
                   CASE WHEN f.returns_set
                        THEN format('BEGIN RETURN QUERY SELECT * FROM %s; END', call)
                        ELSE format('BEGIN RETURN %s; END', call) END);
    EXECUTE format('GRANT EXECUTE ON FUNCTION %I.%I(%s) TO zepra_user', f.schema, f.name, f.arguments);
  END LOOP;
END
$$;
