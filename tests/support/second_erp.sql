-- A second ERP: the stored routines the reports call, defined another way
-- than the stand-in defines them, each still giving what the reports rely on
-- it giving. The stand-in makes several of them coincide (a stock balance
-- that is both the quantity and the weight, a conversion read from one table,
-- an open amount that is the value less the write-offs); here none does, so a
-- statement that writes a routine out, reads the stand-in's tables in its
-- place or lets one routine stand in for another gives other figures.
--
-- Every routine is PL/pgSQL, opaque to the planner. Loaded over a database
-- of the stand-in (with or without data); the tables of schema segundo_erp
-- hold what this ERP keeps and the stand-in does not, which tests fill with
-- the rows their hand computations name. Where a table has no row for a key,
-- a rule on the key gives the generated data a value all the same.

CREATE SCHEMA segundo_erp;

-- Kilograms per piece of a material (its stock is counted in pieces and
-- weighed in kilograms). Without a row: 1 + (material mod 4) / 4.
CREATE TABLE segundo_erp.peso_material (
  codigo_material numeric PRIMARY KEY,
  kg_por_peca     numeric NOT NULL
);

-- Factor from a unit of entry to the material's stock unit. Without a row:
-- 2 + material mod 3, whatever the unit.
CREATE TABLE segundo_erp.conversao (
  codigo_material numeric NOT NULL,
  unidade         text NOT NULL,
  fator           numeric NOT NULL,
  PRIMARY KEY (codigo_material, unidade)
);

-- Abatements granted on titles outside the write-off ledgers: they reduce
-- the open amount from their date on.
CREATE TABLE segundo_erp.abatimento_receber (
  sequencial_titulo_receber numeric NOT NULL,
  data                      date NOT NULL,
  valor                     numeric NOT NULL
);
CREATE TABLE segundo_erp.abatimento_pagar (
  sequencial_titulo_pagar numeric NOT NULL,
  data                    date NOT NULL,
  valor                   numeric NOT NULL
);

-- Offsets of an advance recorded by hand, counted with the payments made
-- with it from their date on.
CREATE TABLE segundo_erp.compensacao_manual (
  sequencial_titulo_pagar numeric NOT NULL,
  data                    date NOT NULL,
  valor                   numeric NOT NULL
);

-- The amount a current account opened with, before its first daily total.
-- Without a row: 1000.
CREATE TABLE segundo_erp.saldo_abertura (
  sequencial_conta_corrente numeric PRIMARY KEY,
  valor                     numeric NOT NULL
);

-- Average cost surcharge of a company over the group's cost, per unit.
-- Without a row: a tenth of the company code.
CREATE TABLE segundo_erp.acrescimo_custo (
  codigo_empresa numeric PRIMARY KEY,
  acrescimo      numeric NOT NULL
);

-- The generated data gets abatements on a share of its titles and a hand
-- offset on every advance, dated a few days after issue.
INSERT INTO segundo_erp.abatimento_receber
SELECT sequencial_titulo_receber, data_emissao + 3, round(valor * 0.05, 2)
  FROM zepra_fin.titulo_receber
 WHERE sequencial_titulo_receber % 5 = 0;
INSERT INTO segundo_erp.abatimento_pagar
SELECT sequencial_titulo_pagar, data_emissao + 2, round(valor * 0.03, 2)
  FROM zepra_fin.titulo_pagar
 WHERE sequencial_titulo_pagar % 4 = 0 AND origem <> 'A';
INSERT INTO segundo_erp.compensacao_manual
SELECT sequencial_titulo_pagar, data_emissao + 1, round(valor * 0.1, 2)
  FROM zepra_fin.titulo_pagar
 WHERE origem = 'A';

CREATE FUNCTION segundo_erp.kg_por_peca(p_material numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT
AS $$
BEGIN
  RETURN coalesce((SELECT p.kg_por_peca FROM segundo_erp.peso_material p
                    WHERE p.codigo_material = p_material),
                  1 + (p_material % 4) / 4);
END
$$;

-- Pieces of a material in a warehouse at the end of a day.
CREATE FUNCTION segundo_erp.pecas(p_material numeric, p_almoxarifado numeric, p_data date)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT
AS $$
BEGIN
  RETURN coalesce((SELECT sum(CASE WHEN m.tipo = 'E' THEN m.quantidade ELSE -m.quantidade END)
                     FROM zepra_mat.movimento_estoque m
                    WHERE m.codigo_material = p_material
                      AND m.codigo_almoxarifado = p_almoxarifado
                      AND m.data <= p_data), 0);
END
$$;

-- The stock in kilograms: the pieces weighed.
CREATE OR REPLACE FUNCTION zepra_mat.estoque_atual_almoxarifado(p_material numeric, p_almoxarifado numeric, p_data date)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT
AS $$
BEGIN
  RETURN segundo_erp.pecas(p_material, p_almoxarifado, p_data) * segundo_erp.kg_por_peca(p_material);
END
$$;

-- The balance row counts pieces; it exists for a warehouse of the company
-- that keeps the material.
CREATE OR REPLACE FUNCTION zepra_mat.pkg_saldo_estoque_ppl_saldo_estoque_atual(
  p_empresa numeric, p_almoxarifado numeric, p_material numeric, p_data date)
RETURNS TABLE (codigo_empresa numeric, codigo_almoxarifado numeric, codigo_material numeric,
               data date, quantidade numeric)
LANGUAGE plpgsql STABLE
AS $$
BEGIN
  RETURN QUERY
  SELECT al.codigo_empresa, es.codigo_almoxarifado, es.codigo_material, p_data,
         segundo_erp.pecas(es.codigo_material, es.codigo_almoxarifado, p_data)
    FROM zepra_mat.estoque es
    JOIN zepra_mat.almoxarifado al ON al.codigo_almoxarifado = es.codigo_almoxarifado
   WHERE es.codigo_almoxarifado = p_almoxarifado
     AND es.codigo_material = p_material
     AND al.codigo_empresa = p_empresa
     AND p_data IS NOT NULL;
END
$$;

-- The group's latest cost recalculation of the material (whichever company
-- made it) plus the company's surcharge.
CREATE OR REPLACE FUNCTION zepra_mat.custo_medio(p_material numeric, p_data date, p_empresa numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT
AS $$
BEGIN
  RETURN (SELECT c.custo_medio
            FROM zepra_mat.custo_medio_material c
           WHERE c.codigo_material = p_material
             AND c.data <= p_data
           ORDER BY c.data DESC, c.codigo_empresa
           LIMIT 1)
         + coalesce((SELECT a.acrescimo FROM segundo_erp.acrescimo_custo a
                      WHERE a.codigo_empresa = p_empresa), p_empresa / 10);
END
$$;

-- Factors per material and unit of this ERP's own.
CREATE OR REPLACE FUNCTION zepra_mat.pkg_conta_corrente_estoque_quantidade_convertida(
  p_material numeric, p_quantidade numeric, p_unidade text)
RETURNS numeric
LANGUAGE plpgsql STABLE
AS $$
BEGIN
  IF p_unidade IS NULL
     OR p_unidade = (SELECT m.unidade_estoque FROM zepra_mat.material m WHERE m.codigo_material = p_material) THEN
    RETURN p_quantidade;
  END IF;
  RETURN p_quantidade * coalesce((SELECT c.fator FROM segundo_erp.conversao c
                                   WHERE c.codigo_material = p_material AND c.unidade = p_unidade),
                                 2 + p_material % 3);
END
$$;

-- Balance brought forward: the opening amount plus the daily totals before
-- the day.
CREATE OR REPLACE FUNCTION zepra_fin.saldo_anterior(p_conta numeric, p_data date)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT
AS $$
BEGIN
  RETURN coalesce((SELECT a.valor FROM segundo_erp.saldo_abertura a
                    WHERE a.sequencial_conta_corrente = p_conta), 1000)
         + coalesce((SELECT sum(s.valor_credito) - sum(s.valor_debito)
                       FROM zepra_fin.saldo_conta s
                      WHERE s.sequencial_conta_corrente = p_conta
                        AND s.data < p_data), 0);
END
$$;

-- The latest quotation, drifting by a ten-thousandth per day since it was
-- quoted; 1 for the national currency.
CREATE OR REPLACE FUNCTION zepra_fin.valor_indice(p_indice numeric, p_data date)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT
AS $$
BEGIN
  IF p_indice = (SELECT c.moeda_nacional FROM zepra.config_zepra c) THEN
    RETURN 1;
  END IF;
  RETURN (SELECT q.valor + (p_data - q.data) * 0.0001
            FROM zepra_fin.cotacao_indice q
           WHERE q.codigo_indice = p_indice AND q.data <= p_data
           ORDER BY q.data DESC LIMIT 1);
END
$$;

-- Open amounts: the value less the write-offs and the abatements up to the
-- day.
CREATE OR REPLACE FUNCTION zepra_fin.pkg_titulo_receber_valor_aberto(p_titulo numeric, p_data date)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT
AS $$
BEGIN
  RETURN (SELECT t.valor
                 - coalesce((SELECT sum(f.valor_bruto) FROM zepra_fin.recebimento_fatura f
                              WHERE f.sequencial_titulo_receber = t.sequencial_titulo_receber
                                AND f.data <= p_data), 0)
                 - coalesce((SELECT sum(a.valor) FROM segundo_erp.abatimento_receber a
                              WHERE a.sequencial_titulo_receber = t.sequencial_titulo_receber
                                AND a.data <= p_data), 0)
            FROM zepra_fin.titulo_receber t
           WHERE t.sequencial_titulo_receber = p_titulo);
END
$$;

CREATE OR REPLACE FUNCTION zepra_fin.pkg_titulo_pagar_valor_aberto(p_titulo numeric, p_data date)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT
AS $$
BEGIN
  RETURN (SELECT t.valor
                 - coalesce((SELECT sum(f.valor_bruto) FROM zepra_fin.pagamento_fatura f
                              WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                AND f.data <= p_data), 0)
                 - coalesce((SELECT sum(a.valor) FROM segundo_erp.abatimento_pagar a
                              WHERE a.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                AND a.data <= p_data), 0)
            FROM zepra_fin.titulo_pagar t
           WHERE t.sequencial_titulo_pagar = p_titulo);
END
$$;

-- Offsets of an advance: the payments made with it and the offsets recorded
-- by hand, up to the day.
CREATE OR REPLACE FUNCTION zepra_fin.pkg_titulo_pagar_valorcompensacaoadiantamento(p_titulo numeric, p_data date)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT
AS $$
BEGIN
  RETURN (SELECT coalesce((SELECT sum(a.valor_pago)
                             FROM zepra_fin.pagamento_tit_com_adiantamento a
                             JOIN zepra_fin.transacao_titulo_pagar x
                               ON x.id_transacao_titulo_pagar = a.id_transacao_titulo_pagar
                            WHERE a.sequencial_titulo_adiantamento = t.sequencial_titulo_pagar
                              AND x.data <= p_data), 0)
                 + coalesce((SELECT sum(c.valor) FROM segundo_erp.compensacao_manual c
                              WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                AND c.data <= p_data), 0)
            FROM zepra_fin.titulo_pagar t
           WHERE t.sequencial_titulo_pagar = p_titulo);
END
$$;

-- A refund is what the supplier paid on the refund titles, up to the day:
-- their write-offs, not what their open amount no longer shows.
CREATE OR REPLACE FUNCTION zepra_fin.pkg_adiantamento_fornecedor_valor_ressarcimento(p_adiantamento numeric, p_data date)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT
AS $$
BEGIN
  RETURN (SELECT coalesce((SELECT sum(f.valor_bruto)
                             FROM zepra_fin.adiantamento_resarcimento ar
                             JOIN zepra_fin.recebimento_fatura f
                               ON f.sequencial_titulo_receber = ar.sequencial_titulo_receber
                            WHERE ar.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor
                              AND f.data <= p_data), 0)
            FROM zepra_fin.adiantamento_fornecedor af
           WHERE af.id_adiantamento_fornecedor = p_adiantamento);
END
$$;

-- The reports run under role zepra_user, and the routines with its rights.
GRANT USAGE ON SCHEMA segundo_erp TO zepra_user;
GRANT SELECT ON ALL TABLES IN SCHEMA segundo_erp TO zepra_user;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA segundo_erp TO zepra_user;
