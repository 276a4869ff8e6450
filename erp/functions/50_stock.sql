-- Stock routines: balances, average cost and unit conversion. Every one
-- counts what is dated on or before the date given and nothing after, and
-- gives null for a null argument.

-- The balance of material p_material in warehouse p_almoxarifado at the end
-- of day p_data, in the material's stock unit: entries minus exits up to
-- that day; 0 when nothing moved.
CREATE FUNCTION zepra_mat.estoque_atual_almoxarifado(p_material numeric, p_almoxarifado numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$
  SELECT coalesce(sum(CASE WHEN m.tipo = 'E' THEN m.quantidade ELSE -m.quantidade END), 0)
    FROM zepra_mat.movimento_estoque m
   WHERE m.codigo_material = p_material
     AND m.codigo_almoxarifado = p_almoxarifado
     AND m.data <= p_data
$$;

-- The stock balance row of a material in a warehouse of a company at the
-- end of day p_data: one row (its quantidade being the balance of
-- estoque_atual_almoxarifado) when the warehouse belongs to the company and
-- keeps the material, no row otherwise. Never more than one row, so callers
-- may read it as a scalar.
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
         zepra_mat.estoque_atual_almoxarifado(es.codigo_material, es.codigo_almoxarifado, p_data)
    FROM zepra_mat.estoque es
    JOIN zepra_mat.almoxarifado al ON al.codigo_almoxarifado = es.codigo_almoxarifado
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
