-- The monthly stock balances kept beside the movements: after every kind of
-- change (a load with replica role, movements dated back into earlier
-- months, updates that move a movement to another month, warehouse or kind,
-- deletes that empty a month, a truncate), the balance routine gives on every
-- day of the history what the plain sum of the movements up to that day
-- gives, and the monthly rows are exactly the closings of the months that
-- have movements.
\set ON_ERROR_STOP on
SET session_replication_role = replica;   -- the fixture names no suppliers, notes or products
INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA UM');
INSERT INTO zepra_mat.familia VALUES (1, 'ALIMENTOS');
INSERT INTO zepra_mat.grupo VALUES (1, 1, 'GRÃOS');
INSERT INTO zepra_mat.material (codigo_material, descricao, codigo_familia, codigo_grupo, tipo_material, aplicacao_direta, unidade_estoque)
VALUES (10, 'ARROZ', 1, 1, 'P', 0, 'KG'), (11, 'FEIJÃO', 1, 1, 'P', 0, 'KG');
INSERT INTO zepra_mat.almoxarifado VALUES (4, 'CD', 1), (8, 'LOJA', 1);
INSERT INTO zepra_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (4, 10), (4, 11), (8, 10), (8, 11);
INSERT INTO zepra_mat.movimento_estoque (id_movimento_estoque, codigo_almoxarifado, codigo_material, data, tipo, quantidade, origem) VALUES
  (1, 4, 10, '2026-01-01', 'E', 100, 'IN'),
  (2, 4, 10, '2026-01-31', 'S', 30.5, 'NS'),
  (3, 4, 10, '2026-02-01', 'E', 5, 'NE'),
  (4, 4, 10, '2026-03-15', 'S', 20, 'NS'),
  (5, 8, 10, '2026-02-28', 'E', 7.125, 'NE'),
  (6, 4, 11, '2026-03-31', 'E', 12, 'NE');
SET session_replication_role = origin;

\o /dev/null
CREATE TEMPORARY TABLE caso (nome text, obtido numeric, esperado numeric);

-- Days on which the routine and the plain sum differ, over every warehouse
-- and material and every day from before the first movement to after the
-- last; and monthly rows that differ from the closings worked out here.
CREATE FUNCTION pg_temp.confere(passo text) RETURNS void LANGUAGE sql AS $$
  INSERT INTO caso
  SELECT passo || ': days whose balance differs from the sum of the movements',
         count(*) FILTER (WHERE zepra_mat.estoque_atual_almoxarifado(e.codigo_material, e.codigo_almoxarifado, d.dia)
                                IS DISTINCT FROM
                                (SELECT coalesce(sum(CASE WHEN m.tipo = 'E' THEN m.quantidade ELSE -m.quantidade END), 0)
                                   FROM zepra_mat.movimento_estoque m
                                  WHERE m.codigo_material = e.codigo_material
                                    AND m.codigo_almoxarifado = e.codigo_almoxarifado
                                    AND m.data <= d.dia)),
         0
    FROM zepra_mat.estoque e,
         (SELECT dia::date FROM generate_series(date '2025-11-30', date '2026-05-02', interval '1 day') g(dia)) d;
  -- The closings: for each warehouse, material and month with movements,
  -- everything up to that month's last day.
  WITH esperado AS (
    SELECT k.codigo_material, k.codigo_almoxarifado, k.mes,
           (SELECT sum(CASE WHEN m.tipo = 'E' THEN m.quantidade ELSE -m.quantidade END)
              FROM zepra_mat.movimento_estoque m
             WHERE m.codigo_material = k.codigo_material
               AND m.codigo_almoxarifado = k.codigo_almoxarifado
               AND m.data < (k.mes + interval '1 month')::date) AS saldo
      FROM (SELECT DISTINCT codigo_material, codigo_almoxarifado,
                   make_date(extract(year FROM data)::int, extract(month FROM data)::int, 1) AS mes
              FROM zepra_mat.movimento_estoque) k
  ), guardado AS (
    SELECT codigo_material, codigo_almoxarifado, mes, saldo FROM zepra_mat.saldo_estoque_mensal
  )
  INSERT INTO caso
  SELECT passo || ': monthly rows that are not the closings of the months moved',
         (SELECT count(*) FROM ((SELECT * FROM guardado EXCEPT ALL SELECT * FROM esperado)
                                UNION ALL
                                (SELECT * FROM esperado EXCEPT ALL SELECT * FROM guardado)) x),
         0;
$$;

SELECT pg_temp.confere('load with replica role');

-- Dated back before the first month, and into the middle of a month that
-- already has movements.
INSERT INTO zepra_mat.movimento_estoque (id_movimento_estoque, codigo_almoxarifado, codigo_material, data, tipo, quantidade, origem)
VALUES (7, 4, 10, '2025-12-31', 'E', 3, 'AJ'), (8, 4, 10, '2026-02-14', 'S', 1.5, 'AJ');
SELECT pg_temp.confere('movements dated back');

-- One movement moved to a later month and to the other warehouse; one
-- turned from an entry into an exit; one quantity changed.
UPDATE zepra_mat.movimento_estoque SET data = '2026-04-30', codigo_almoxarifado = 8 WHERE id_movimento_estoque = 3;
UPDATE zepra_mat.movimento_estoque SET tipo = 'S' WHERE id_movimento_estoque = 7;
UPDATE zepra_mat.movimento_estoque SET quantidade = 31 WHERE id_movimento_estoque = 2;
SELECT pg_temp.confere('movements updated');

-- The only movement of a month deleted (its closing goes), and the first one.
DELETE FROM zepra_mat.movimento_estoque WHERE id_movimento_estoque IN (4, 7);
SELECT pg_temp.confere('movements deleted');

TRUNCATE zepra_mat.movimento_estoque;
SELECT pg_temp.confere('movements truncated');
INSERT INTO zepra_mat.movimento_estoque (id_movimento_estoque, codigo_almoxarifado, codigo_material, data, tipo, quantidade, origem)
VALUES (9, 8, 11, '2026-03-01', 'E', 2, 'NE');
SELECT pg_temp.confere('a movement after the truncate');

INSERT INTO caso VALUES
  ('monthly rows left after the truncate and one movement',
   (SELECT count(*) FROM zepra_mat.saldo_estoque_mensal), 1);
\ir assert.sql
