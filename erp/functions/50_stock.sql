-- Stock routines: balances, average cost and unit conversion. Every one
-- counts what is dated on or before the date given and nothing after, and
-- gives null for a null argument.

-- The first day of the month of p_data.
CREATE FUNCTION zepra_mat.inicio_do_mes(p_data date)
RETURNS date
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT p_data - extract(day FROM p_data)::integer + 1 $$;

-- The balance of material p_material in warehouse p_almoxarifado at the end
-- of day p_data, in the material's stock unit: entries minus exits up to
-- that day; 0 when nothing moved. Read as the closing balance of the last
-- month before p_data's in which the material moved there, plus the
-- movements of p_data's month up to that day.
CREATE FUNCTION zepra_mat.estoque_atual_almoxarifado(p_material numeric, p_almoxarifado numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$
  SELECT coalesce((SELECT s.saldo
                     FROM zepra_mat.saldo_estoque_mensal s
                    WHERE s.codigo_material = p_material
                      AND s.codigo_almoxarifado = p_almoxarifado
                      AND s.mes < zepra_mat.inicio_do_mes(p_data)
                    ORDER BY s.mes DESC
                    LIMIT 1), 0)
       + coalesce((SELECT sum(CASE WHEN m.tipo = 'E' THEN m.quantidade ELSE -m.quantidade END)
                     FROM zepra_mat.movimento_estoque m
                    WHERE m.codigo_material = p_material
                      AND m.codigo_almoxarifado = p_almoxarifado
                      AND m.data >= zepra_mat.inicio_do_mes(p_data)
                      AND m.data <= p_data), 0)
$$;

-- Rebuilds the monthly balances of one material in one warehouse from month
-- p_desde on, from its movements: each month that has any gets the closing
-- balance, the last closing before p_desde carried forward.
CREATE PROCEDURE zepra_mat.saldo_estoque_mensal_refaz(p_material numeric, p_almoxarifado numeric, p_desde date)
LANGUAGE sql
AS $$
  DELETE FROM zepra_mat.saldo_estoque_mensal
   WHERE codigo_material = p_material
     AND codigo_almoxarifado = p_almoxarifado
     AND mes >= p_desde;
  INSERT INTO zepra_mat.saldo_estoque_mensal (codigo_material, codigo_almoxarifado, mes, saldo)
  SELECT p_material, p_almoxarifado, m.mes,
         coalesce((SELECT s.saldo
                     FROM zepra_mat.saldo_estoque_mensal s
                    WHERE s.codigo_material = p_material
                      AND s.codigo_almoxarifado = p_almoxarifado
                      AND s.mes < p_desde
                    ORDER BY s.mes DESC
                    LIMIT 1), 0)
           + sum(m.liquido) OVER (ORDER BY m.mes)
    FROM (SELECT zepra_mat.inicio_do_mes(data) AS mes,
                 sum(CASE WHEN tipo = 'E' THEN quantidade ELSE -quantidade END) AS liquido
            FROM zepra_mat.movimento_estoque
           WHERE codigo_material = p_material
             AND codigo_almoxarifado = p_almoxarifado
             AND data >= p_desde
           GROUP BY 1) m;
$$;

-- After any change of movements, the balances of each material and
-- warehouse touched, from the first month touched on (old and new rows
-- alike: an update may move a movement to another month or warehouse).
CREATE FUNCTION zepra_mat.movimento_estoque_saldos()
RETURNS trigger
LANGUAGE plpgsql
AS $$
DECLARE
  par record;
BEGIN
  IF TG_OP = 'TRUNCATE' THEN
    TRUNCATE zepra_mat.saldo_estoque_mensal;
    RETURN NULL;
  END IF;
  -- A transition table exists only for the events that have it, so the
  -- query naming them is put together here.
  FOR par IN EXECUTE format(
    'SELECT codigo_material, codigo_almoxarifado, min(zepra_mat.inicio_do_mes(data)) AS desde
       FROM (%s) t GROUP BY codigo_material, codigo_almoxarifado',
    CASE TG_OP
      WHEN 'INSERT' THEN 'SELECT codigo_material, codigo_almoxarifado, data FROM movimentos_novos'
      WHEN 'DELETE' THEN 'SELECT codigo_material, codigo_almoxarifado, data FROM movimentos_antigos'
      ELSE 'SELECT codigo_material, codigo_almoxarifado, data FROM movimentos_novos
            UNION ALL SELECT codigo_material, codigo_almoxarifado, data FROM movimentos_antigos'
    END)
  LOOP
    CALL zepra_mat.saldo_estoque_mensal_refaz(par.codigo_material, par.codigo_almoxarifado, par.desde);
  END LOOP;
  RETURN NULL;
END
$$;

-- The stock balance row of a material in a warehouse of a company at the
-- end of day p_data: one row when the warehouse belongs to the company and
-- keeps the material, no row otherwise. Its quantidade counts the stock:
-- the balance of estoque_atual_almoxarifado, in pieces for goods weighed in
-- kilograms and counted in pieces (material.peso_peca), to the thousandth.
-- Never more than one row, so callers may read it as a scalar.
--
-- Not STRICT, so that the planner can inline it into the calling query (a
-- strict set-returning function never is): the null check is the last
-- condition instead, and a null argument still gives no row.
CREATE FUNCTION zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(
  p_empresa numeric, p_almoxarifado numeric, p_material numeric, p_data date)
RETURNS TABLE (codigo_empresa numeric, codigo_almoxarifado numeric, codigo_material numeric,
               data date, quantidade numeric)
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1
AS $$
  SELECT al.codigo_empresa, es.codigo_almoxarifado, es.codigo_material, p_data,
         CASE WHEN m.peso_peca IS NULL THEN s.saldo ELSE round(s.saldo / m.peso_peca, 3) END
    FROM zepra_mat.estoque es
    JOIN zepra_mat.almoxarifado al ON al.codigo_almoxarifado = es.codigo_almoxarifado
    JOIN zepra_mat.material m ON m.codigo_material = es.codigo_material
   CROSS JOIN LATERAL (SELECT zepra_mat.estoque_atual_almoxarifado(
                                es.codigo_material, es.codigo_almoxarifado, p_data) AS saldo) s
   WHERE es.codigo_almoxarifado = p_almoxarifado
     AND es.codigo_material = p_material
     AND al.codigo_empresa = p_empresa
     AND p_data IS NOT NULL
$$;

-- The average unit cost of a material for a company on day p_data: that of
-- the latest recalculation on or before the day; null before the first.
CREATE FUNCTION zepra_mat.custo_medio(p_material numeric, p_data date, p_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$
  SELECT c.custo_medio
    FROM zepra_mat.custo_medio_material c
   WHERE c.codigo_material = p_material
     AND c.codigo_empresa = p_empresa
     AND c.data <= p_data
   ORDER BY c.data DESC
   LIMIT 1
$$;

-- p_quantidade of material p_material counted in unit p_unidade, converted
-- to the material's stock unit: unchanged when the unit is the stock unit
-- (or not given), multiplied by the material's factor for that unit
-- otherwise; null when the material is unknown or has no factor for the
-- unit, since no figure would be right then.
CREATE FUNCTION zepra_mat.pkg_conta_corrente_estoque_quantidade_convertida(
  p_material numeric, p_quantidade numeric, p_unidade text)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT CASE
           WHEN p_unidade IS NULL OR p_unidade = m.unidade_estoque THEN p_quantidade
           ELSE p_quantidade * (SELECT c.fator FROM zepra_mat.conversao_unidade c
                                 WHERE c.codigo_material = m.codigo_material
                                   AND c.unidade = p_unidade)
         END
    FROM zepra_mat.material m
   WHERE m.codigo_material = p_material
$$;

-- The monthly balances follow every change of movements, also in sessions
-- that load with session_replication_role = replica (ENABLE ALWAYS).
CREATE TRIGGER movimento_estoque_saldos_insert
  AFTER INSERT ON zepra_mat.movimento_estoque
  REFERENCING NEW TABLE AS movimentos_novos
  FOR EACH STATEMENT EXECUTE FUNCTION zepra_mat.movimento_estoque_saldos();
CREATE TRIGGER movimento_estoque_saldos_update
  AFTER UPDATE ON zepra_mat.movimento_estoque
  REFERENCING OLD TABLE AS movimentos_antigos NEW TABLE AS movimentos_novos
  FOR EACH STATEMENT EXECUTE FUNCTION zepra_mat.movimento_estoque_saldos();
CREATE TRIGGER movimento_estoque_saldos_delete
  AFTER DELETE ON zepra_mat.movimento_estoque
  REFERENCING OLD TABLE AS movimentos_antigos
  FOR EACH STATEMENT EXECUTE FUNCTION zepra_mat.movimento_estoque_saldos();
CREATE TRIGGER movimento_estoque_saldos_truncate
  AFTER TRUNCATE ON zepra_mat.movimento_estoque
  FOR EACH STATEMENT EXECUTE FUNCTION zepra_mat.movimento_estoque_saldos();
ALTER TABLE zepra_mat.movimento_estoque ENABLE ALWAYS TRIGGER movimento_estoque_saldos_insert;
ALTER TABLE zepra_mat.movimento_estoque ENABLE ALWAYS TRIGGER movimento_estoque_saldos_update;
ALTER TABLE zepra_mat.movimento_estoque ENABLE ALWAYS TRIGGER movimento_estoque_saldos_delete;
ALTER TABLE zepra_mat.movimento_estoque ENABLE ALWAYS TRIGGER movimento_estoque_saldos_truncate;
