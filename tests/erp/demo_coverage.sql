-- The demo data gives every line of the balance sheet (company 1, base date
-- 2026-03-31) and every branch of the income statement (company 1, March
-- 2026) something to show. Each case states, in simplified form, what a
-- line or branch needs; the test lists every case that finds nothing.
\set ON_ERROR_STOP on

CREATE TEMPORARY TABLE caso (nome text, tem_dados boolean);

INSERT INTO caso
WITH p AS (SELECT 1::numeric AS empresa, date '2026-03-01' AS inicio, date '2026-03-31' AS fim, date '2026-03-31' AS base),
rec_aberto AS (
  SELECT t.* FROM zepra_fin.titulo_receber t, p
   WHERE t.codigo_empresa = p.empresa AND t.data_emissao <= p.base AND (t.data_baixa IS NULL OR t.data_baixa > p.base)
     AND zepra_fin.pkg_titulo_receber_valor_aberto(t.sequencial_titulo_receber, p.base) <> 0),
pag_aberto AS (
  SELECT t.* FROM zepra_fin.titulo_pagar t, p
   WHERE t.codigo_empresa = p.empresa AND t.data_emissao <= p.base AND (t.data_baixa IS NULL OR t.data_baixa > p.base)
     AND zepra_fin.pkg_titulo_pagar_valor_aberto(t.sequencial_titulo_pagar, p.base) <> 0),
adiant AS (
  SELECT t.*, af.id_adiantamento_fornecedor FROM zepra_fin.titulo_pagar t
    JOIN zepra_fin.adiantamento_fornecedor af ON af.sequencial_titulo_pagar = t.sequencial_titulo_pagar, p
   WHERE t.origem = 'A' AND t.situacao_aprovacao <> 'R' AND t.codigo_empresa = p.empresa AND t.data_baixa <= p.base
     AND NOT EXISTS (SELECT FROM zepra_ven.adiantamento_viagem v WHERE v.id_adiantamento_fornecedor = af.id_adiantamento_fornecedor)),
mov AS (
  SELECT m.*, e.tipo, h.transferencia, coalesce(m.codigo_empenho, h.codigo_empenho) AS conta, cc.codigo_empresa
    FROM zepra_fin.movimento_bancario m
    JOIN zepra_fin.especie_movimento e ON e.codigo_especie_movimento = m.codigo_especie_movimento
    JOIN zepra_fin.historico_bancario h ON h.codigo_historico_bancario = m.codigo_historico
    JOIN zepra_fin.conta_corrente cc ON cc.sequencial_conta_corrente = m.sequencial_conta_corrente, p
   WHERE cc.codigo_empresa = p.empresa),
periodo AS (SELECT * FROM p)
SELECT * FROM (VALUES
  ('balance 101 bank accounts', EXISTS (
     SELECT FROM zepra_fin.conta_corrente c, p WHERE c.codigo_empresa = p.empresa AND c.ativa = 'S' AND c.incide_fluxo = 1
        AND c.sequencial_conta_corrente NOT IN (66, 76)
        AND zepra_fin.saldo_anterior(c.sequencial_conta_corrente, p.base + 1) <> 0)),
  ('balance 101 an overdrawn account', EXISTS (
     SELECT FROM zepra_fin.conta_corrente c, p WHERE c.codigo_empresa = p.empresa AND c.ativa = 'S' AND c.incide_fluxo = 1
        AND zepra_fin.saldo_anterior(c.sequencial_conta_corrente, p.base + 1) < 0)),
  ('balance 102 customers', EXISTS (SELECT FROM rec_aberto WHERE origem = 'F')),
  ('balance 103 stock in warehouse 4', EXISTS (
     SELECT FROM zepra_mat.estoque es, p WHERE es.codigo_almoxarifado = 4
        AND zepra_mat.estoque_atual_almoxarifado(es.codigo_material, 4, p.base) > 0)),
  ('balance 103 stock in warehouse 8', EXISTS (
     SELECT FROM zepra_mat.estoque es, p WHERE es.codigo_almoxarifado = 8
        AND zepra_mat.estoque_atual_almoxarifado(es.codigo_material, 8, p.base) > 0)),
  ('balance 104 advance offset by note due dates', EXISTS (
     SELECT FROM adiant a JOIN zepra_mat.vencimentos_nota vn ON vn.sequencial_titulo_pagar = a.sequencial_titulo_pagar
       JOIN zepra_mat.nota_entrada n ON n.sequencial_nota_entrada = vn.sequencial_nota_entrada, p
      WHERE n.data_entrada <= p.base AND vn.valor_pago < a.valor)),
  ('balance 104 advance paying other titles', EXISTS (
     SELECT FROM adiant a JOIN zepra_fin.pagamento_tit_com_adiantamento x ON x.sequencial_titulo_adiantamento = a.sequencial_titulo_pagar)),
  ('balance 104 advance refunded', EXISTS (
     SELECT FROM adiant a JOIN zepra_fin.adiantamento_resarcimento r ON r.id_adiantamento_fornecedor = a.id_adiantamento_fornecedor)),
  ('balance 104 advance offset by occurrence', EXISTS (
     SELECT FROM adiant a JOIN zepra_fin.historico_ocorrencia h ON h.sequencial_titulo_pagar = a.sequencial_titulo_pagar
       JOIN zepra_fin.parametros pr ON pr.codigo_empresa = a.codigo_empresa AND pr.ocorrencia_adiantamento = h.id_ocorrencia_pagar)),
  ('balance 104 advance with its own note', EXISTS (SELECT FROM adiant a WHERE a.sequencial_nota_entrada IS NOT NULL)),
  ('balance 104 advance in a foreign index', EXISTS (SELECT FROM adiant a WHERE a.codigo_indice <> 1)),
  ('balance 104 advance not consumed at all', EXISTS (
     SELECT FROM adiant a WHERE NOT EXISTS (SELECT FROM zepra_mat.vencimentos_nota vn WHERE vn.sequencial_titulo_pagar = a.sequencial_titulo_pagar)
        AND NOT EXISTS (SELECT FROM zepra_fin.pagamento_tit_com_adiantamento x WHERE x.sequencial_titulo_adiantamento = a.sequencial_titulo_pagar))),
  ('balance 105 purchase returns receivable', EXISTS (
     SELECT FROM rec_aberto t JOIN zepra_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
       JOIN zepra_mat.nota_devolucao d ON d.sequencial_nota_saida = r.sequencial_nota_saida WHERE t.origem = 'D')),
  ('balance 105 receipts to regularise', EXISTS (
     SELECT FROM zepra_fin.recebimento_titulo r
       JOIN zepra_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
       JOIN zepra_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario, p
      WHERE t.codigo_empresa = 1 AND t.origem IN ('F', 'O') AND m.data > p.base AND r.data BETWEEN p.inicio AND p.base
        AND NOT EXISTS (SELECT FROM zepra_fin.credito_identificado c WHERE c.id_recebimento_titulo = r.id_recebimento_titulo))),
  ('balance 180 loans granted', EXISTS (
     SELECT FROM rec_aberto t JOIN zepra_fin.contrato c ON c.id_contrato = t.id_contrato
       JOIN zepra_fin.tipo_contrato tc ON tc.id_tipo_contrato = c.id_tipo_contrato WHERE t.origem = 'T' AND tc.tipo = 'CL')),
  ('balance 199 renegotiated receivables', EXISTS (SELECT FROM rec_aberto WHERE origem = 'O')),
  ('balance 199 sundry receivables', EXISTS (
     SELECT FROM rec_aberto t WHERE t.origem = 'D' AND NOT EXISTS (
       SELECT FROM zepra_fin.relacionamento_titulo_receber r JOIN zepra_mat.nota_devolucao d ON d.sequencial_nota_saida = r.sequencial_nota_saida
        WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber))),
  ('balance 201 suppliers', EXISTS (
     SELECT FROM pag_aberto t JOIN zepra_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
      WHERE t.origem = 'M' AND c.codigo_empenho = 57)),
  ('balance 202 customer advances', EXISTS (
     SELECT FROM zepra_fin.credito_indefinido i JOIN mov m ON m.sequencial_movimento_bancario = i.sequencial_movimento_bancario, p
      WHERE i.tipo = 'A' AND m.data <= p.base AND (i.data_identificacao IS NULL OR i.data_identificacao > p.base))),
  ('balance 202 unidentified credits', EXISTS (
     SELECT FROM zepra_fin.credito_indefinido i JOIN mov m ON m.sequencial_movimento_bancario = i.sequencial_movimento_bancario, p
      WHERE i.tipo = 'I' AND i.usuario_estorno IS NULL AND m.data <= p.base AND (i.data_identificacao IS NULL OR i.data_identificacao > p.base))),
  ('balance 202 unidentified credit with cheques', EXISTS (
     SELECT FROM zepra_fin.credito_indefinido i JOIN mov m ON m.sequencial_movimento_bancario = i.sequencial_movimento_bancario
       JOIN zepra_fin.movimento_cheque_pre h ON h.sequencial_movimento_bancario = i.sequencial_movimento_bancario, p
      WHERE h.data <= p.base)),
  ('balance 202 improper credit pending', EXISTS (
     SELECT FROM zepra_fin.credito_indefinido i JOIN mov m ON m.sequencial_movimento_bancario = i.sequencial_movimento_bancario, p
      WHERE i.tipo = 'V' AND m.data <= p.base AND (i.data_devolucao IS NULL OR i.data_devolucao >= p.base))),
  ('balance 202 credit returned', EXISTS (
     SELECT FROM zepra_fin.credito_identificado_devolucao d JOIN zepra_fin.movimento_bancario m
         ON m.sequencial_movimento_bancario = d.sequencial_movimento_bancario, p WHERE m.data <= p.base)),
  ('balance 203 sales returns', EXISTS (
     SELECT FROM zepra_ven.boletim_ocorrencia_dev b JOIN zepra_mat.nota_entrada n ON n.sequencial_nota_entrada = b.sequencial_nota_entrada, p
      WHERE n.codigo_empresa = 1 AND n.data_entrada <= p.base)),
  ('balance 203 abatements of returns', EXISTS (
     SELECT FROM zepra_fin.instrucao_titulo i JOIN zepra_fin.instrucao_cobranca ic USING (codigo_instrucao_cobranca), p
      WHERE i.id_boletim_ocorrencia_dev IS NOT NULL AND ic.tipo_modificacao = 'A' AND i.data <= p.base)),
  ('balance 203 reversed abatements of returns', EXISTS (
     SELECT FROM zepra_fin.instrucao_titulo i JOIN zepra_fin.instrucao_cobranca ic USING (codigo_instrucao_cobranca), p
      WHERE i.id_boletim_ocorrencia_dev IS NOT NULL AND ic.tipo_modificacao = 'S' AND i.data <= p.base)),
  ('balance 203 returns offset against payables', EXISTS (
     SELECT FROM zepra_fin.transacao_receber_pagar tr JOIN zepra_fin.transacao_pagar_efetuada e USING (id_transacao_pagamento)
       JOIN zepra_fin.pagamento_fatura f ON f.id_pagamento_fatura = e.id_pagamento_fatura, p WHERE f.data <= p.base)),
  ('balance 203 returns refunded by payable titles', EXISTS (
     SELECT FROM zepra_mat.vencimentos_nota vn JOIN zepra_fin.pagamento_titulo pg ON pg.sequencial_titulo_pagar = vn.sequencial_titulo_pagar
       JOIN zepra_ven.boletim_ocorrencia_dev b ON b.sequencial_nota_entrada = vn.sequencial_nota_entrada, p WHERE pg.data <= p.base)),
  ('balance 203 returns refunded by hand', EXISTS (SELECT FROM mov m, p WHERE m.codigo_historico = 453 AND m.data <= p.base)),
  ('balance 280 loans taken', EXISTS (
     SELECT FROM pag_aberto t JOIN zepra_fin.contrato c ON c.id_contrato = t.id_contrato
       JOIN zepra_fin.tipo_contrato tc ON tc.id_tipo_contrato = c.id_tipo_contrato WHERE t.origem = 'T' AND tc.tipo = 'FO')),
  ('balance 299 sundry payables', EXISTS (
     SELECT FROM pag_aberto t JOIN zepra_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
       JOIN zepra_ger.empenho e ON e.codigo_empenho = c.codigo_empenho
       JOIN zepra_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho WHERE t.origem = 'D' AND g.tipo = 'P')),
  ('balance 299 renegotiated payables', EXISTS (SELECT FROM pag_aberto WHERE origem = 'O')),
  ('balance 900 account 66', EXISTS (SELECT FROM zepra_fin.conta_corrente WHERE sequencial_conta_corrente = 66 AND codigo_empresa = 1 AND ativa = 'S' AND incide_fluxo = 1)),
  ('balance 900 movements of account 76', EXISTS (SELECT FROM mov m, p WHERE m.sequencial_conta_corrente = 76 AND m.data <= p.base)),

  ('income sales with notes', EXISTS (
     SELECT FROM zepra_fin.titulo_receber t JOIN zepra_fin.relacionamento_titulo_receber r USING (sequencial_titulo_receber)
       JOIN zepra_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida, p
      WHERE t.origem = 'F' AND t.codigo_empresa = 1 AND ns.situacao = 'I' AND t.data_emissao BETWEEN p.inicio AND p.fim)),
  ('income sales without notes', EXISTS (
     SELECT FROM zepra_fin.titulo_receber t, p WHERE t.origem = 'F' AND t.codigo_empresa = 1 AND t.data_emissao BETWEEN p.inicio AND p.fim
        AND NOT EXISTS (SELECT FROM zepra_fin.relacionamento_titulo_receber r WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber))),
  ('income purchases', EXISTS (
     SELECT FROM zepra_mat.nota_entrada n JOIN zepra_fin.titulo_pagar t ON t.sequencial_nota_entrada = n.sequencial_nota_entrada
       JOIN zepra_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = t.sequencial_titulo_pagar
       JOIN zepra_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada, p
      WHERE n.codigo_empresa = 1 AND n.situacao = 'F' AND c.codigo_empenho = 57 AND n.data_entrada BETWEEN p.inicio AND p.fim)),
  ('income expenses: bank debits', EXISTS (
     SELECT FROM mov m JOIN zepra_fis.conta_contabil c ON c.conta = m.conta, p
      WHERE m.tipo = 'D' AND m.transferencia = 0 AND m.conta <> 1074 AND m.sequencial_conta_corrente NOT IN (66, 76)
        AND m.origem NOT IN ('P', 'R') AND m.data BETWEEN p.inicio AND p.fim)),
  ('income expenses: bank credits', EXISTS (
     SELECT FROM mov m JOIN zepra_fis.conta_contabil c ON c.conta = m.conta, p
      WHERE m.tipo = 'C' AND m.transferencia = 0 AND m.conta <> 1074 AND m.sequencial_conta_corrente NOT IN (66, 76)
        AND m.origem NOT IN ('P', 'R') AND m.data BETWEEN p.inicio AND p.fim)),
  ('income expenses: movement with its own account and cost object', EXISTS (
     SELECT FROM mov m, p WHERE m.codigo_empenho IS NOT NULL AND m.codigo_objeto_custo IS NOT NULL AND m.data BETWEEN p.inicio AND p.fim)),
  ('income expenses: payments of titles', EXISTS (
     SELECT FROM zepra_fin.pagamento_titulo pg JOIN zepra_fin.titulo_pagar t USING (sequencial_titulo_pagar)
       JOIN zepra_fin.custo_titulo_pagar c USING (sequencial_titulo_pagar), p
      WHERE t.codigo_empresa = 1 AND t.origem <> 'A' AND c.codigo_objeto_custo IS NOT NULL
        AND c.codigo_empenho NOT IN (57, 49, 362, 1021, 1006, 1008, 1061, 128, 1067, 1071, 1073) AND pg.data BETWEEN p.inicio AND p.fim)),
  ('income expenses: advances offset by notes', EXISTS (
     SELECT FROM zepra_fin.titulo_pagar t JOIN zepra_fin.adiantamento_fornecedor af USING (sequencial_titulo_pagar)
       JOIN zepra_mat.vencimentos_nota vn USING (sequencial_titulo_pagar)
       JOIN zepra_mat.nota_entrada n ON n.sequencial_nota_entrada = vn.sequencial_nota_entrada
       JOIN zepra_fin.custo_titulo_pagar c ON c.sequencial_titulo_pagar = t.sequencial_titulo_pagar, p
      WHERE t.codigo_empresa = 1 AND c.codigo_empenho <> 57 AND n.data_entrada BETWEEN p.inicio AND p.fim)),
  ('income sales returns', EXISTS (
     SELECT FROM zepra_ven.boletim_ocorrencia_dev b JOIN zepra_mat.nota_entrada n USING (sequencial_nota_entrada), p
      WHERE n.codigo_empresa = 1 AND n.data_entrada BETWEEN p.inicio AND p.fim)),
  ('income purchase returns', EXISTS (
     SELECT FROM zepra_mat.nota_devolucao d JOIN zepra_mat.nota_saida ns USING (sequencial_nota_saida), p
      WHERE ns.situacao = 'I' AND ns.data_emissao BETWEEN p.inicio AND p.fim)),
  ('income receivables written off without value', EXISTS (
     SELECT FROM zepra_fin.recebimento_fatura f JOIN zepra_fin.tipo_baixa tb USING (codigo_tipo_baixa)
       JOIN zepra_fin.titulo_receber t USING (sequencial_titulo_receber), p
      WHERE t.codigo_empresa = 1 AND tb.tipo <> 'V' AND t.origem IN ('F', 'O', 'D') AND f.data BETWEEN p.inicio AND p.fim)),
  ('income abatements', EXISTS (
     SELECT FROM zepra_fin.instrucao_titulo i JOIN zepra_fin.instrucao_cobranca ic USING (codigo_instrucao_cobranca), p
      WHERE ic.campo_modificacao = 'A' AND ic.tipo_modificacao = 'A' AND ic.codigo_instrucao_cobranca NOT IN (12, 36)
        AND i.data BETWEEN p.inicio AND p.fim)),
  ('income abatements by commercial agreement', EXISTS (
     SELECT FROM zepra_fin.instrucao_titulo i, p WHERE i.codigo_instrucao_cobranca = 36 AND i.data BETWEEN p.inicio AND p.fim)),
  ('income discounts granted', EXISTS (
     SELECT FROM zepra_fin.recebimento_titulo r JOIN zepra_fin.titulo_receber t USING (sequencial_titulo_receber), p
      WHERE t.codigo_empresa = 1 AND r.desconto1 > 0 AND r.data BETWEEN p.inicio AND p.fim)),
  ('income interest charged', EXISTS (
     SELECT FROM zepra_fin.recebimento_titulo r JOIN zepra_fin.titulo_receber t USING (sequencial_titulo_receber), p
      WHERE t.codigo_empresa = 1 AND r.acrescimo1 > 0 AND r.data BETWEEN p.inicio AND p.fim
        AND NOT EXISTS (SELECT FROM zepra_fin.credito_identificado c WHERE c.id_recebimento_titulo = r.id_recebimento_titulo))),
  ('income other revenue', EXISTS (
     SELECT FROM zepra_fin.titulo_receber t, p WHERE t.codigo_empresa = 1 AND t.origem = 'D' AND t.codigo_cliente IS NOT NULL
        AND t.data_emissao BETWEEN p.inicio AND p.fim)),
  ('income discounts obtained', EXISTS (
     SELECT FROM zepra_fin.pagamento_titulo pg JOIN zepra_fin.titulo_pagar t USING (sequencial_titulo_pagar), p
      WHERE t.codigo_empresa = 1 AND t.origem = 'M' AND pg.desconto1 > 0 AND pg.data BETWEEN p.inicio AND p.fim)),
  ('income interest paid', EXISTS (
     SELECT FROM zepra_fin.pagamento_titulo pg JOIN zepra_fin.titulo_pagar t USING (sequencial_titulo_pagar), p
      WHERE t.codigo_empresa = 1 AND t.origem = 'M' AND pg.acrescimo1 > 0 AND pg.data BETWEEN p.inicio AND p.fim)),
  ('income receipts through credits', EXISTS (
     SELECT FROM zepra_fin.recebimento_titulo r JOIN zepra_fin.credito_identificado c ON c.id_recebimento_titulo = r.id_recebimento_titulo
       JOIN zepra_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber, p
      WHERE t.codigo_empresa = 1 AND r.data BETWEEN p.inicio AND p.fim)),
  ('income payables written off without value', EXISTS (
     SELECT FROM zepra_fin.pagamento_fatura f JOIN zepra_fin.tipo_baixa tb USING (codigo_tipo_baixa)
       JOIN zepra_fin.titulo_pagar t USING (sequencial_titulo_pagar), p
      WHERE t.codigo_empresa = 1 AND tb.tipo <> 'V' AND f.data BETWEEN p.inicio AND p.fim
        AND NOT EXISTS (SELECT FROM zepra_mat.nota_devolucao_abatimento a WHERE a.id_pagamento_fatura = f.id_pagamento_fatura))),
  ('income rebates from suppliers', EXISTS (
     SELECT FROM zepra_fin.historico_ocorrencia h JOIN zepra_fin.titulo_pagar t USING (sequencial_titulo_pagar), p
      WHERE t.codigo_empresa = 1 AND h.id_ocorrencia_pagar = 5 AND h.data BETWEEN p.inicio AND p.fim)),
  ('income current account adjustments', EXISTS (
     SELECT FROM mov m JOIN zepra_fin.credito_indefinido ci ON ci.sequencial_movimento_bancario = m.sequencial_movimento_bancario, p
      WHERE ci.tipo IN ('A', 'I') AND m.valor <> ci.valor AND m.data BETWEEN p.inicio AND p.fim))
) c(nome, tem_dados);

DO $$
DECLARE
  faltam text;
BEGIN
  SELECT string_agg(nome, E'\n  ' ORDER BY nome) INTO faltam FROM caso WHERE NOT tem_dados;
  IF faltam IS NOT NULL THEN
    RAISE EXCEPTION E'the demo data has nothing for:\n  %', faltam;
  END IF;
END
$$;
