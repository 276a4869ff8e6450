-- Finance routines: account balances, index values, open amounts of titles,
-- advance offsets and refunds. Every one counts what is dated on or before
-- the date given and nothing after, and gives null for a null argument or an
-- unknown key.

-- The balance of current account p_conta brought into day p_data, before
-- that day's own movements: the credits minus the debits of the daily
-- totals (zepra_fin.saldo_conta) of the days before it; 0 for an account
-- that has none.
CREATE FUNCTION zepra_fin.saldo_anterior(p_conta numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$
  SELECT coalesce((SELECT sum(s.valor_credito) - sum(s.valor_debito)
                     FROM zepra_fin.saldo_conta s
                    WHERE s.sequencial_conta_corrente = c.sequencial_conta_corrente
                      AND s.data < p_data), 0)
    FROM zepra_fin.conta_corrente c
   WHERE c.sequencial_conta_corrente = p_conta
$$;

-- The value of index p_indice, in the national currency, on day p_data: the
-- latest quotation on or before the day (rates are not quoted on holidays);
-- 1 for the national currency itself; null before the first quotation.
CREATE FUNCTION zepra_fin.valor_indice(p_indice numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$
  SELECT CASE
           WHEN p_indice = (SELECT c.moeda_nacional FROM zepra.config_zepra c) THEN 1
           ELSE (SELECT q.valor FROM zepra_fin.cotacao_indice q
                  WHERE q.codigo_indice = p_indice AND q.data <= p_data
                  ORDER BY q.data DESC LIMIT 1)
         END
$$;

-- The amount of receivable title p_titulo still open at the end of day
-- p_data: its value less every write-off (zepra_fin.recebimento_fatura) up
-- to that day, whatever its type. The write-off ledger holds one row per
-- settlement: receipts through the bank (whose details are in
-- recebimento_titulo), abatements and offsets as type 'V', cancellations,
-- losses and renegotiations as the other types. An abatement counts from
-- the day it was granted, even when it was booked later.
CREATE FUNCTION zepra_fin.pkg_titulo_receber_valor_aberto(p_titulo numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$
  SELECT t.valor
         - coalesce((SELECT sum(f.valor_bruto) FROM zepra_fin.recebimento_fatura f
                      WHERE f.sequencial_titulo_receber = t.sequencial_titulo_receber
                        AND coalesce(f.data_concessao, f.data) <= p_data), 0)
    FROM zepra_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_titulo
$$;

-- The amount of payable title p_titulo still open at the end of day p_data:
-- its value less every write-off (zepra_fin.pagamento_fatura) up to that
-- day, whatever its type, as for receivables: payments through the bank
-- (detailed in pagamento_titulo), payments with an advance and offsets as
-- type 'V', cancellations and purchase returns as the other types.
CREATE FUNCTION zepra_fin.pkg_titulo_pagar_valor_aberto(p_titulo numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$
  SELECT t.valor
         - coalesce((SELECT sum(f.valor_bruto) FROM zepra_fin.pagamento_fatura f
                      WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                        AND f.data <= p_data), 0)
    FROM zepra_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_titulo
$$;

-- The part of advance title p_titulo offset up to day p_data by paying
-- other payable titles with it (in transactions dated up to that day); 0
-- when nothing was paid with it. Offsets against note due dates are kept in
-- zepra_mat.vencimentos_nota and are not part of this amount.
CREATE FUNCTION zepra_fin.pkg_titulo_pagar_valorcompensacaoadiantamento(p_titulo numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$
  SELECT coalesce((SELECT sum(a.valor_pago)
                     FROM zepra_fin.pagamento_tit_com_adiantamento a
                     JOIN zepra_fin.transacao_titulo_pagar x ON x.id_transacao_titulo_pagar = a.id_transacao_titulo_pagar
                    WHERE a.sequencial_titulo_adiantamento = t.sequencial_titulo_pagar
                      AND x.data <= p_data), 0)
    FROM zepra_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_titulo
$$;

-- The amount of advance record p_adiantamento that the supplier refunded up
-- to day p_data: the received part (value less open amount at that day) of
-- the receivable titles raised for the refund; 0 when it has none.
CREATE FUNCTION zepra_fin.pkg_adiantamento_fornecedor_valor_ressarcimento(p_adiantamento numeric, p_data date)
RETURNS numeric
LANGUAGE sql STABLE STRICT PARALLEL SAFE
AS $$
  SELECT coalesce((SELECT sum(tr.valor - zepra_fin.pkg_titulo_receber_valor_aberto(tr.sequencial_titulo_receber, p_data))
                     FROM zepra_fin.adiantamento_resarcimento ar
                     JOIN zepra_fin.titulo_receber tr ON tr.sequencial_titulo_receber = ar.sequencial_titulo_receber
                    WHERE ar.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor), 0)
    FROM zepra_fin.adiantamento_fornecedor af
   WHERE af.id_adiantamento_fornecedor = p_adiantamento
$$;
