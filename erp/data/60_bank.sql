-- Bank movements other than receipts and payments: opening balances,
-- weekly sweeps from the collection accounts, fees, income, direct debits,
-- fleet card expenses, the monthly result on accounts 66 and 76; then the
-- daily totals of every account.

INSERT INTO zepra_fin.movimento_bancario
  (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, codigo_historico,
   data, valor, documento, complemento, origem)
SELECT 500000000000 + conta, conta, CASE WHEN saldo < 0 THEN 2 ELSE 1 END, 10, date :'inicio' - 1,
       abs(saldo), 'IMPLANTACAO', 'SALDO DE IMPLANTAÇÃO', 'I'
  FROM (VALUES (1, 350000 * :scale), (2, 180000 * :scale), (4, 60000 * :scale), (5, -85000 * :scale),
               (6, 500000 * :scale), (7, 1234.56), (11, 120000 * :scale), (21, 40000 * :scale),
               (31, 900000 * :scale)) s(conta, saldo);

-- Every Friday the week's collections leave the collection accounts: from 3,
-- 68% to account 1 and 27% to account 2; from 12, 95% to account 11.
CREATE TEMPORARY TABLE varredura AS
SELECT row_number() OVER (ORDER BY semana, d.origem, d.destino) AS n, semana, d.origem, d.destino,
       round(c.total * d.parte, 2) AS valor
  FROM (SELECT m.sequencial_conta_corrente AS conta,
               pg_temp.dia_util((date_trunc('week', m.data) + interval '4 days')::date) AS semana,
               sum(m.valor) AS total
          FROM zepra_fin.movimento_bancario m
          JOIN zepra_fin.especie_movimento e ON e.codigo_especie_movimento = m.codigo_especie_movimento
         WHERE m.sequencial_conta_corrente IN (3, 12) AND e.tipo = 'C'
         GROUP BY 1, 2) c
  JOIN (VALUES (3, 1, 0.68), (3, 2, 0.27), (12, 11, 0.95)) d(origem, destino, parte) ON d.origem = c.conta
 WHERE c.semana <= :fim;

INSERT INTO zepra_fin.movimento_bancario
  (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, codigo_historico,
   data, valor, documento, complemento, origem)
SELECT 600000000000 + n * 10 + 1, origem, 6, 5, semana, valor, 'TRF' || n::text, 'TRANSFERÊNCIA PARA CONTA ' || destino, 'T'
  FROM varredura
UNION ALL
SELECT 600000000000 + n * 10 + 2, destino, 5, 5, semana, valor, 'TRF' || n::text, 'TRANSFERÊNCIA DA CONTA ' || origem, 'T'
  FROM varredura;

-- Monthly movements per scale unit. A fleet card expense carries its own
-- account and cost object; the others book to their history's account.
INSERT INTO zepra_fin.movimento_bancario
  (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, codigo_historico,
   codigo_empenho, codigo_objeto_custo, data, valor, documento, complemento, origem)
SELECT 400000000000 + ((m * 10000 + s) * 100 + x.n) * 10 + v, x.conta, x.especie, x.historico, x.empenho, x.objeto,
       pg_temp.dia_util(pg_temp.mes(m) + x.dia - 1 + 7 * (v - 1)),
       round(x.minimo + (x.maximo - x.minimo) * pg_temp.rnd((m * 10000 + s) * 100 + x.n, 110 + v), 2),
       'DOC' || x.n || '-' || m || '-' || s, x.complemento, 'M'
  FROM generate_series(0, :meses - 1) m
 CROSS JOIN generate_series(1, :scale) s
 CROSS JOIN (VALUES
   (1, 1, 4, 3, NULL::numeric, NULL::numeric, 5, 1, 40, 180, 'TARIFA DE MANUTENÇÃO DE CONTA'),
   (2, 2, 4, 3, NULL, NULL, 5, 1, 25, 140, 'TARIFA DE MANUTENÇÃO DE CONTA'),
   (3, 3, 4, 3, NULL, NULL, 3, 4, 180, 950, 'TARIFA DE COBRANÇA - REGISTRO DE BOLETOS'),
   (4, 4, 4, 3, NULL, NULL, 5, 1, 15, 60, 'TARIFA DE MANUTENÇÃO DE CONTA'),
   (5, 5, 4, 8, NULL, NULL, 2, 1, 900, 1600, 'JUROS E IOF - CONTA GARANTIDA'),
   (6, 6, 7, 4, NULL, NULL, 28, 1, 3200, 4800, 'RENDIMENTO APLICAÇÃO AUTOMÁTICA'),
   (7, 1, 2, 6, NULL, NULL, 14, 1, 2600, 3900, 'DÉBITO AUTOMÁTICO CEMIG - FILIAL'),
   (8, 2, 2, 7, NULL, NULL, 17, 1, 700, 1100, 'DÉBITO AUTOMÁTICO TELEFONIA MÓVEL'),
   (9, 2, 2, 12, 307, 4, 3, 4, 600, 1400, 'CARTÃO FROTA - ABASTECIMENTO'),
   (10, 1, 1, 14, NULL, NULL, 22, 1, 800, 2400, 'REEMBOLSO DE DESPESAS - SEGURADORA'),
   (11, 3, 1, 15, NULL, NULL, 9, 1, 20, 90, 'ESTORNO DE TARIFA'),
   (12, 11, 4, 3, NULL, NULL, 5, 2, 30, 220, 'TARIFA DE MANUTENÇÃO DE CONTA'),
   (13, 12, 4, 3, NULL, NULL, 3, 2, 90, 480, 'TARIFA DE COBRANÇA'),
   (14, 1, 2, 12, 310, 1, 11, 1, 150, 650, 'COMPRA CARTÃO CORPORATIVO - MATERIAL DE ESCRITÓRIO'))
   x(n, conta, especie, historico, empenho, objeto, dia, vezes, minimo, maximo, complemento)
 CROSS JOIN LATERAL generate_series(1, x.vezes) v
 WHERE pg_temp.dia_util(pg_temp.mes(m) + x.dia - 1 + 7 * (v - 1)) <= :fim;

-- The result of each closed month is credited to account 66, and on account
-- 76 the profit ascertained and the distribution to the partners.
INSERT INTO zepra_fin.movimento_bancario
  (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, codigo_historico,
   data, valor, documento, complemento, origem)
SELECT 480000000000 + ((m * 10000 + s) * 10 + r.n), r.conta, r.especie, 11,
       pg_temp.dia_util(pg_temp.mes(m + 1) + r.dia - 1),
       round(r.fator * (60000 + 80000 * pg_temp.rnd(m * 10000 + s, 120)), 2),
       'APR' || to_char(pg_temp.mes(m), 'MMYYYY'),
       r.texto || ' ' || to_char(pg_temp.mes(m), 'MM/YYYY'), 'M'
  FROM generate_series(0, :meses - 2) m
 CROSS JOIN generate_series(1, :scale) s
 CROSS JOIN (VALUES (1, 66, 5, 3, 1.0, 'APURAÇÃO DO RESULTADO DE'),
                    (2, 76, 5, 3, 0.8, 'LUCRO APURADO EM'),
                    (3, 76, 6, 10, 0.3, 'DISTRIBUIÇÃO DE LUCROS -')) r(n, conta, especie, dia, fator, texto)
 WHERE pg_temp.dia_util(pg_temp.mes(m + 1) + r.dia - 1) <= :fim;

------------------------------------------------------------------------------
-- Daily totals: credits of kind 'C', debits of every other kind.

INSERT INTO zepra_fin.saldo_conta (sequencial_conta_corrente, data, valor_debito, valor_credito)
SELECT m.sequencial_conta_corrente, m.data,
       coalesce(sum(m.valor) FILTER (WHERE e.tipo <> 'C'), 0),
       coalesce(sum(m.valor) FILTER (WHERE e.tipo = 'C'), 0)
  FROM zepra_fin.movimento_bancario m
  JOIN zepra_fin.especie_movimento e ON e.codigo_especie_movimento = m.codigo_especie_movimento
 GROUP BY m.sequencial_conta_corrente, m.data;
