-- The stock routines on a small warehouse history: a balance at a date
-- counts the movements of that date and before, never later ones nor other
-- warehouses'; a null argument gives null.
\set ON_ERROR_STOP on
SET session_replication_role = replica;   -- the fixture names no suppliers, notes or products
INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA UM'), (2, 'EMPRESA DOIS');
INSERT INTO zepra_mat.familia VALUES (1, 'ALIMENTOS');
INSERT INTO zepra_mat.grupo VALUES (1, 1, 'GRÃOS');
INSERT INTO zepra_mat.material (codigo_material, descricao, codigo_familia, codigo_grupo, tipo_material, aplicacao_direta, unidade_estoque)
VALUES (10, 'ARROZ', 1, 1, 'P', 0, 'KG'), (11, 'FEIJÃO', 1, 1, 'P', 0, 'KG');
INSERT INTO zepra_mat.material (codigo_material, descricao, codigo_familia, codigo_grupo, tipo_material, aplicacao_direta, unidade_estoque, peso_peca)
VALUES (12, 'ARROZ SACO 5KG', 1, 1, 'P', 0, 'KG', 5), (13, 'MILHO LATA 0,3KG', 1, 1, 'P', 0, 'KG', 0.3);
INSERT INTO zepra_mat.conversao_unidade VALUES (10, 'CX', 12);
INSERT INTO zepra_mat.almoxarifado VALUES (4, 'CD', 1), (5, 'OUTRA EMPRESA', 2);
INSERT INTO zepra_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (4, 10), (4, 11), (5, 10), (4, 12), (4, 13);
INSERT INTO zepra_mat.movimento_estoque (id_movimento_estoque, codigo_almoxarifado, codigo_material, data, tipo, quantidade, origem) VALUES
  (1, 4, 10, '2026-01-10', 'E', 100, 'NE'),
  (2, 4, 10, '2026-01-15', 'S', 30, 'NS'),
  (3, 4, 10, '2026-01-15', 'E', 5, 'NE'),
  (4, 4, 10, '2026-02-01', 'S', 20, 'NS'),
  (5, 5, 10, '2026-01-10', 'E', 7, 'NE'),
  (6, 4, 12, '2026-01-10', 'E', 150, 'NE'),
  (7, 4, 13, '2026-01-10', 'E', 1, 'NE');
INSERT INTO zepra_mat.custo_medio_material VALUES
  (10, 1, '2026-01-01', 5.5), (10, 1, '2026-02-01', 5.8), (10, 2, '2026-01-01', 9.9);
SET session_replication_role = origin;

CREATE TEMPORARY TABLE caso (nome text, obtido numeric, esperado numeric);
INSERT INTO caso VALUES
  ('balance before any movement',      zepra_mat.estoque_atual_almoxarifado(10, 4, '2026-01-09'), 0),
  ('balance on the day of an entry',   zepra_mat.estoque_atual_almoxarifado(10, 4, '2026-01-10'), 100),
  ('balance between movements',        zepra_mat.estoque_atual_almoxarifado(10, 4, '2026-01-14'), 100),
  ('balance after entry and exit',     zepra_mat.estoque_atual_almoxarifado(10, 4, '2026-01-15'), 75),
  ('balance on the last movement',     zepra_mat.estoque_atual_almoxarifado(10, 4, '2026-02-01'), 55),
  ('balance long after',               zepra_mat.estoque_atual_almoxarifado(10, 4, '2030-01-01'), 55),
  ('balance of another warehouse',     zepra_mat.estoque_atual_almoxarifado(10, 5, '2026-02-01'), 7),
  ('balance of a material never moved', zepra_mat.estoque_atual_almoxarifado(11, 4, '2026-02-01'), 0),
  ('balance with a null date',         zepra_mat.estoque_atual_almoxarifado(10, 4, NULL), NULL),
  ('balance of a null material',       zepra_mat.estoque_atual_almoxarifado(NULL, 4, '2026-02-01'), NULL),

  ('row balance in the company''s warehouse',
     (SELECT quantidade FROM zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(1, 4, 10, '2026-01-15')), 75),
  ('row balance of a material never moved',
     (SELECT quantidade FROM zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(1, 4, 11, '2026-01-15')), 0),
  ('row balance in pieces of a bag',
     (SELECT quantidade FROM zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(1, 4, 12, '2026-01-15')), 30),
  ('the bags'' balance in kilograms',  zepra_mat.estoque_atual_almoxarifado(12, 4, '2026-01-15'), 150),
  ('row balance in pieces to the thousandth',
     (SELECT quantidade FROM zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(1, 4, 13, '2026-01-15')), 3.333),
  ('rows for a warehouse of another company',
     (SELECT count(*) FROM zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(2, 4, 10, '2026-01-15')), 0),
  ('rows for a material without stock record',
     (SELECT count(*) FROM zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(1, 4, 99, '2026-01-15')), 0),
  ('rows for a null date',
     (SELECT count(*) FROM zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(1, 4, 10, NULL)), 0),
  ('rows at most one',
     (SELECT max(n) FROM (SELECT count(*) AS n FROM zepra_mat.almoxarifado a, zepra_mat.material m,
        LATERAL zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(a.codigo_empresa, a.codigo_almoxarifado, m.codigo_material, '2026-03-01')
        GROUP BY a.codigo_almoxarifado, m.codigo_material) x), 1),

  ('cost before the first recalculation', zepra_mat.custo_medio(10, '2025-12-31', 1), NULL),
  ('cost on a recalculation day',         zepra_mat.custo_medio(10, '2026-01-01', 1), 5.5),
  ('cost between recalculations',         zepra_mat.custo_medio(10, '2026-01-31', 1), 5.5),
  ('cost after the next recalculation',   zepra_mat.custo_medio(10, '2026-02-01', 1), 5.8),
  ('cost of another company',             zepra_mat.custo_medio(10, '2026-02-01', 2), 9.9),
  ('cost with a null date',               zepra_mat.custo_medio(10, NULL, 1), NULL),

  ('boxes into kilograms',                zepra_mat.pkg_conta_corrente_estoque_quantidade_convertida(10, 3, 'CX'), 36),
  ('stock unit unchanged',                zepra_mat.pkg_conta_corrente_estoque_quantidade_convertida(10, 3, 'KG'), 3),
  ('no unit given',                       zepra_mat.pkg_conta_corrente_estoque_quantidade_convertida(10, 3, NULL), 3),
  ('unit without a factor',               zepra_mat.pkg_conta_corrente_estoque_quantidade_convertida(10, 3, 'FD'), NULL),
  ('unknown material',                    zepra_mat.pkg_conta_corrente_estoque_quantidade_convertida(99, 3, 'CX'), NULL),
  ('null quantity',                       zepra_mat.pkg_conta_corrente_estoque_quantidade_convertida(10, NULL, 'CX'), NULL);
\ir assert.sql
