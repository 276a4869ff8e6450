-- Catalogues: companies and their logo, permissions, ledger accounts,
-- commitments, cost objects, banks and accounts, movement kinds and
-- histories, customers, suppliers, materials, warehouses and the codes the
-- finance tables use.

------------------------------------------------------------------------------
-- Companies. 101 shows how the company list prints codes above 99.

INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj) VALUES
  (1,   'ZEPRA DISTRIBUIDORA DE ALIMENTOS LTDA', 'ZEPRA DISTRIBUIDORA', '12.345.678/0001-90'),
  (2,   'ZEPRA COMÉRCIO ATACADISTA S.A.',         'ZEPRA ATACADO',       '12.345.678/0002-71'),
  (3,   'ZEPRA LOGÍSTICA E TRANSPORTES LTDA',     'ZEPRA LOG',           '23.456.789/0001-01'),
  (101, 'ZEPRA PARTICIPAÇÕES S.A.',               'ZEPRA PAR',           '34.567.890/0001-12');

-- The logo of company 1: a 24-bit Windows bitmap, 160 x 60 pixels, drawn
-- here: a white Z on navy with three bars beside it.
WITH px AS (
  SELECT y, x,
         CASE
           WHEN x BETWEEN 10 AND 50 AND (y BETWEEN 8 AND 15 OR y BETWEEN 45 AND 52) THEN 'ffffff'
           WHEN y BETWEEN 15 AND 45 AND abs(x - (50 - (y - 15) * 4.0 / 3)) <= 4 THEN 'ffffff'
           WHEN x BETWEEN 62 AND 150 AND y BETWEEN 16 AND 22 THEN 'ffffff'
           WHEN x BETWEEN 62 AND 130 AND y BETWEEN 28 AND 34 THEN 'c8d2e6'
           WHEN x BETWEEN 62 AND 110 AND y BETWEEN 40 AND 46 THEN '129cf3'   -- orange, as B G R
           ELSE '933a1f'                                                      -- navy, as B G R
         END AS bgr
    FROM generate_series(0, 59) y, generate_series(0, 159) x
), le32 AS (
  -- little-endian 32-bit fields of the headers
  SELECT n, substr(h, 7, 2) || substr(h, 5, 2) || substr(h, 3, 2) || substr(h, 1, 2) AS hex
    FROM (VALUES (54 + 160 * 60 * 3), (54), (40), (160), (60), (160 * 60 * 3), (2835)) v(n),
         LATERAL (SELECT lpad(to_hex(n), 8, '0')) h(h)
)
UPDATE zepra_fis.empresa
   SET logotipo = decode(
         '424d' || (SELECT hex FROM le32 WHERE n = 54 + 160 * 60 * 3) || '00000000'
         || (SELECT hex FROM le32 WHERE n = 54)
         || (SELECT hex FROM le32 WHERE n = 40) || (SELECT hex FROM le32 WHERE n = 160)
         || (SELECT hex FROM le32 WHERE n = 60) || '0100' || '1800' || '00000000'
         || (SELECT hex FROM le32 WHERE n = 160 * 60 * 3)
         || (SELECT hex FROM le32 WHERE n = 2835) || (SELECT hex FROM le32 WHERE n = 2835)
         || '00000000' || '00000000'
         -- rows bottom-up, as the format stores them; 480 bytes a row need no padding
         || (SELECT string_agg(bgr, '' ORDER BY y DESC, x) FROM px),
         'hex')
 WHERE codigo_empresa = 1;

-- The user who loads the demo may see companies 1, 2 and 101 (not 3).
INSERT INTO zepra.usuario_empresa (usuario, codigo_empresa)
SELECT session_user, e FROM unnest(ARRAY[1, 2, 101]) e;

-- Key 1 lists the companies whose customers' returns are taken into account.
INSERT INTO zepra.clausula_in (chave, numero) VALUES (1, 1), (1, 2), (2, 4), (2, 8);

------------------------------------------------------------------------------
-- Ledger accounts and commitments

INSERT INTO zepra_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
  (1, 'CONTAS PATRIMONIAIS', 'P'),
  (2, 'CONTAS DE RESULTADO', 'R'),
  (3, 'CONTAS TRANSITÓRIAS', 'T');

CREATE TEMPORARY TABLE conta (conta numeric, descricao text, grupo numeric);
INSERT INTO conta VALUES
  (10, 'CLIENTES', 1), (20, 'EMPRÉSTIMOS A COLIGADAS', 1), (21, 'ADIANTAMENTOS A FORNECEDORES', 1),
  (25, 'DEVOLUÇÕES DE COMPRAS A RECEBER', 1), (26, 'ALUGUÉIS A RECEBER', 1), (27, 'OUTROS CRÉDITOS', 1),
  (57, 'FORNECEDORES', 1), (60, 'IMPOSTOS A RECOLHER', 1), (63, 'PARCELAMENTOS FISCAIS', 1),
  (49, 'EMPRÉSTIMOS - CAPITAL DE GIRO', 1), (362, 'FINANCIAMENTO DE VEÍCULOS - FINAME', 1),
  (1021, 'EMPRÉSTIMOS - BNDES', 1), (1006, 'CONTA GARANTIDA', 1), (1008, 'ARRENDAMENTO MERCANTIL', 1),
  (1061, 'EMPRÉSTIMOS DE SÓCIOS', 1), (128, 'DESCONTO DE DUPLICATAS', 1),
  (1067, 'CAPITAL DE GIRO - ITAÚ', 1), (1071, 'CAPITAL DE GIRO - BRADESCO', 1),
  (1073, 'CÉDULA DE CRÉDITO BANCÁRIO - BB', 1),
  (1074, 'TRANSFERÊNCIAS ENTRE CONTAS', 3),
  (301, 'SALÁRIOS E ORDENADOS', 2), (302, 'ENCARGOS SOCIAIS', 2), (303, 'ALUGUÉIS', 2),
  (304, 'ENERGIA ELÉTRICA', 2), (305, 'ÁGUA E ESGOTO', 2), (306, 'TELEFONE E INTERNET', 2),
  (307, 'COMBUSTÍVEIS E LUBRIFICANTES', 2), (308, 'MANUTENÇÃO DE VEÍCULOS', 2),
  (309, 'FRETES E CARRETOS', 2), (310, 'MATERIAL DE ESCRITÓRIO', 2), (311, 'SERVIÇOS DE TERCEIROS', 2),
  (312, 'HONORÁRIOS CONTÁBEIS', 2), (313, 'PUBLICIDADE E PROPAGANDA', 2), (314, 'SEGUROS', 2),
  (315, 'TARIFAS BANCÁRIAS', 2), (316, 'IMPOSTOS E TAXAS', 2), (317, 'DESPESAS DE VIAGEM', 2),
  (318, 'JUROS E ENCARGOS FINANCEIROS', 2), (320, 'DEVOLUÇÕES A CLIENTES', 2),
  (401, 'RENDIMENTOS DE APLICAÇÕES', 2), (402, 'RECUPERAÇÃO DE DESPESAS', 2), (403, 'RECEITAS EVENTUAIS', 2);

INSERT INTO zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_grupo_empenho)
SELECT 10000 + conta, conta, descricao, grupo FROM conta;

INSERT INTO zepra_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, codigo_conta_contabil)
SELECT conta, descricao, grupo, 10000 + conta FROM conta;

INSERT INTO zepra_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES
  (1, 'ADMINISTRATIVO'), (2, 'COMERCIAL'), (3, 'LOGÍSTICA'), (4, 'FROTA'), (5, 'FINANCEIRO');

------------------------------------------------------------------------------
-- Banks, branches, current accounts

INSERT INTO zepra_fin.banco (codigo_banco, nome) VALUES
  (1, 'BANCO DO BRASIL S.A.'), (33, 'BANCO SANTANDER (BRASIL) S.A.'), (104, 'CAIXA ECONÔMICA FEDERAL'),
  (237, 'BANCO BRADESCO S.A.'), (341, 'ITAÚ UNIBANCO S.A.'), (756, 'BANCO COOPERATIVO SICOOB S.A.');

INSERT INTO zepra_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, nome) VALUES
  (1, 1, '3071-4', 'CONTAGEM CENTRO'), (2, 341, '0412', 'BELO HORIZONTE SAVASSI'),
  (3, 237, '2270-3', 'CONTAGEM INDUSTRIAL'), (4, 104, '0935', 'BETIM'),
  (5, 33, '4419', 'BELO HORIZONTE CENTRO'), (6, 756, '3155', 'UBERLÂNDIA'),
  (7, 1, '1203-9', 'SÃO PAULO BARRA FUNDA'), (8, 341, '8721', 'CAMPINAS');

-- 66 and 76 hold the result of the period; 6 is outside the cash flow and
-- 7 no longer in use.
INSERT INTO zepra_fin.conta_corrente
  (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito, nome, ativa, incide_fluxo) VALUES
  (1, 1, 1, '45120', '7', 'BB - CONTA MOVIMENTO', 'S', 1),
  (2, 2, 1, '18803', '2', 'ITAÚ - CONTA MOVIMENTO', 'S', 1),
  (3, 3, 1, '0091244', '0', 'BRADESCO - COBRANÇA', 'S', 1),
  (4, 4, 1, '1037', NULL, 'CAIXA - CONTA MOVIMENTO', 'S', 1),
  (5, 5, 1, '13002871', '4', 'SANTANDER - CONTA GARANTIDA', 'S', 1),
  (6, 6, 1, '77140', '1', 'SICOOB - APLICAÇÃO AUTOMÁTICA', 'S', 0),
  (7, 1, 1, '30015', 'X', 'BB - CONTA ENCERRADA', 'N', 1),
  (66, 1, 1, '99066', '0', 'RESULTADO DO PERÍODO', 'S', 1),
  (76, 1, 1, '99076', '6', 'APURAÇÃO DO RESULTADO', 'S', 1),
  (11, 7, 2, '58230', '1', 'BB - CONTA MOVIMENTO SP', 'S', 1),
  (12, 8, 2, '40117', '5', 'ITAÚ - COBRANÇA CAMPINAS', 'S', 1),
  (21, 3, 3, '0104552', '8', 'BRADESCO - CONTA MOVIMENTO', 'S', 1),
  (31, 2, 101, '71100', '3', 'ITAÚ - INVESTIMENTOS', 'S', 1);

INSERT INTO zepra_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  (1, 'CRÉDITO - DEPÓSITO', 'C'), (2, 'DÉBITO - PAGAMENTO', 'D'), (3, 'CRÉDITO - COBRANÇA', 'C'),
  (4, 'DÉBITO - TARIFA', 'D'), (5, 'CRÉDITO - TRANSFERÊNCIA', 'C'), (6, 'DÉBITO - TRANSFERÊNCIA', 'D'),
  (7, 'CRÉDITO - RENDIMENTO', 'C'), (9, 'ESTORNO DE LANÇAMENTO', 'E');

INSERT INTO zepra_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_empenho, transferencia) VALUES
  (1, 'RECEBIMENTO DE TÍTULO', 10, 0), (2, 'PAGAMENTO DE TÍTULO', 57, 0),
  (3, 'TARIFA BANCÁRIA', 315, 0), (4, 'RENDIMENTO DE APLICAÇÃO', 401, 0),
  (5, 'TRANSFERÊNCIA ENTRE CONTAS', 1074, 1), (6, 'DÉBITO AUTOMÁTICO - ENERGIA', 304, 0),
  (7, 'DÉBITO AUTOMÁTICO - TELEFONIA', 306, 0), (8, 'IOF', 318, 0),
  (9, 'DEPÓSITO NÃO IDENTIFICADO', NULL, 0), (10, 'SALDO DE IMPLANTAÇÃO', NULL, 0),
  (11, 'APURAÇÃO DE RESULTADO', NULL, 0), (12, 'DESPESAS DIVERSAS', NULL, 0),
  (13, 'DEVOLUÇÃO DE CRÉDITO', NULL, 0), (14, 'RECUPERAÇÃO DE DESPESAS', 402, 0),
  (15, 'ESTORNO DE TARIFA', 315, 0),
  (453, 'RESSARCIMENTO DE DEVOLUÇÃO DE VENDA', 320, 0);

------------------------------------------------------------------------------
-- Codes of the finance tables

INSERT INTO zepra_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES
  (1, 'BOLETO BANCÁRIO'), (2, 'CARTEIRA'), (3, 'CARTÃO DE CRÉDITO'), (4, 'DEPÓSITO EM CONTA'),
  (5, 'CHEQUE PRÉ-DATADO');

INSERT INTO zepra_fin.especie_titulo (sequencial_especie_titulo, descricao) VALUES
  (1, 'DUPLICATA MERCANTIL'), (2, 'NOTA PROMISSÓRIA'), (3, 'CONTRATO'), (4, 'RECIBO'),
  (5, 'DUPLICATA DE SERVIÇO');

INSERT INTO zepra_fin.indice (codigo_indice, sigla, descricao) VALUES
  (2, 'USD', 'DÓLAR COMERCIAL'), (3, 'EUR', 'EURO');

-- Daily rates on banking days, gently drifting.
INSERT INTO zepra_fin.cotacao_indice (codigo_indice, data, valor)
SELECT i.codigo_indice, d.data,
       round(i.base + 0.18 * abs(extract(doy FROM d.data)::integer % 60 - 30) / 30.0 + 0.002 * d.mes
             + 0.04 * pg_temp.rnd(extract(epoch FROM d.data)::bigint / 86400, i.codigo_indice::integer), 4)
  FROM dia d, (VALUES (2, 5.38), (3, 6.21)) i(codigo_indice, base)
 WHERE d.util;

INSERT INTO zepra_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES
  (1, 'EMPRÉSTIMO CONCEDIDO', 'CL'), (2, 'FINANCIAMENTO OBTIDO', 'FO'), (3, 'LOCAÇÃO', 'LO');

-- 'V' settles for value; the others write a title off without value.
INSERT INTO zepra_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES
  (1, 'LIQUIDAÇÃO', 'V'), (2, 'LIQUIDAÇÃO COM CRÉDITO IDENTIFICADO', 'V'), (3, 'ABATIMENTO', 'V'),
  (4, 'COMPENSAÇÃO DE ADIANTAMENTO', 'V'), (5, 'COMPENSAÇÃO DE DEVOLUÇÃO', 'V'),
  (10, 'CANCELAMENTO', 'C'), (11, 'PERDA - CRÉDITO INCOBRÁVEL', 'P'), (12, 'RENEGOCIAÇÃO', 'R'),
  (13, 'DEVOLUÇÃO DE COMPRA', 'D'), (14, 'BAIXA POR ACORDO', 'A');

INSERT INTO zepra_fin.instrucao_cobranca
  (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_modificacao) VALUES
  (1, 'PROTESTAR', NULL, NULL), (2, 'PRORROGAR VENCIMENTO', 'V', 'A'),
  (10, 'CONCEDER ABATIMENTO', 'A', 'A'), (11, 'CANCELAR ABATIMENTO', 'A', 'S'),
  (12, 'ABATIMENTO DE CUSTAS DE PROTESTO', 'A', 'A'), (36, 'ABATIMENTO - ACORDO COMERCIAL', 'A', 'A');

INSERT INTO zepra_fin.ocorrencia_pagar
  (id_ocorrencia_pagar, descricao, atualiza_titulo, campo_modificacao, tipo_modificacao) VALUES
  (1, 'PRORROGAÇÃO DE VENCIMENTO', 1, 'V', 'A'), (3, 'PROTESTO', 0, NULL, NULL),
  (5, 'ABATIMENTO CONCEDIDO PELO FORNECEDOR', 1, 'A', 'S'),
  (7, 'COMPENSAÇÃO DE ADIANTAMENTO', 0, NULL, NULL);

INSERT INTO zepra_fin.parametros (codigo_empresa, ocorrencia_adiantamento) VALUES (1, 7), (2, 7), (3, 7), (101, NULL);

------------------------------------------------------------------------------
-- Customers (150 per scale unit) and suppliers

INSERT INTO zepra_fin.cliente (codigo_cliente, razao_social, cnpj_cpf)
SELECT k,
       (ARRAY['SUPERMERCADO', 'MERCEARIA', 'PADARIA E CONFEITARIA', 'RESTAURANTE', 'ATACADO',
              'EMPÓRIO', 'LANCHONETE', 'HORTIFRUTI', 'MINIMERCADO', 'DISTRIBUIDORA', 'CANTINA',
              'SACOLÃO'])[1 + k % 12]
       || ' ' ||
       (ARRAY['SÃO JORGE', 'BOA VISTA', 'DO POVO', 'PRIMAVERA', 'SANTA RITA', 'BOM PREÇO',
              'ESTRELA', 'DAS FLORES', 'NOVA ERA', 'TRÊS IRMÃOS', 'SÃO JOSÉ', 'BELA VISTA',
              'DO BAIRRO', 'PARAÍSO', 'CENTRAL', 'SOL NASCENTE', 'VILA RICA', 'SANTA LUZIA',
              'DOIS CORAÇÕES', 'IPIRANGA', 'MONTE CARMELO', 'AVENIDA', 'JARDIM', 'ALVORADA',
              'CONQUISTA', 'PRAÇA', 'SABOR DE MINAS', 'PÃO QUENTE', 'UNIÃO', 'ECONÔMICO',
              'REDENTOR', 'SERRA AZUL', 'LAGOA', 'RIO BRANCO', 'PIONEIRO', 'ARCO-ÍRIS',
              'SÃO PEDRO', 'BOM JESUS', 'GIRASSOL', 'PLANALTO'])[1 + (k / 12) % 40]
       || (ARRAY[' LTDA', ' ME', ' EIRELI', ' LTDA - EPP', ' S.A.'])[1 + (k / 480) % 5]
       || CASE WHEN k > 2400 THEN ' - ' || (k / 2400)::text ELSE '' END,
       lpad((10000000 + k * 7919 % 89999999)::text, 8, '0') || '/0001-' || lpad((k % 97)::text, 2, '0')
  FROM generate_series(1, 150 * :scale) k;

INSERT INTO zepra_mat.fornecedor (codigo_fornecedor, razao_social, cnpj) VALUES
  (11, 'CEREALISTA VALE DO RIO GRANDE LTDA', '01.101.110/0001-11'),
  (12, 'ALIMENTOS BOM GOSTO S.A.', '01.101.120/0001-12'),
  (13, 'INDÚSTRIA DE MASSAS DONA ROSA LTDA', '01.101.130/0001-13'),
  (21, 'REFRESCOS DO SUDESTE S.A.', '02.202.210/0001-21'),
  (22, 'CERVEJARIA SERRA DO CURRAL LTDA', '02.202.220/0001-22'),
  (23, 'ÁGUAS MINERAIS SÃO LOURENÇO LTDA', '02.202.230/0001-23'),
  (31, 'QUÍMICA LIMPA BEM LTDA', '03.303.310/0001-31'),
  (32, 'SABOARIA MINEIRA S.A.', '03.303.320/0001-32'),
  (33, 'HIGIENIZA PRODUTOS DE LIMPEZA LTDA', '03.303.330/0001-33'),
  (41, 'COSMÉTICOS PUREZA LTDA', '04.404.410/0001-41'),
  (42, 'PAPEL E CELULOSE ITAOBIM S.A.', '04.404.420/0001-42'),
  (43, 'HIGIENE TOTAL INDÚSTRIA LTDA', '04.404.430/0001-43'),
  (51, 'IMOBILIÁRIA CONTAGEM LTDA', '05.505.510/0001-51'),
  (52, 'CEMIG DISTRIBUIÇÃO S.A.', '06.981.180/0001-16'),
  (53, 'TELECOMUNICAÇÕES MINAS S.A.', '05.505.530/0001-53'),
  (54, 'AUTO POSTO RODOVIA LTDA', '05.505.540/0001-54'),
  (55, 'OFICINA DIESEL CONTAGEM LTDA', '05.505.550/0001-55'),
  (56, 'TRANSPORTADORA RÁPIDO MINEIRO LTDA', '05.505.560/0001-56'),
  (57, 'PAPELARIA E INFORMÁTICA CENTRAL LTDA', '05.505.570/0001-57'),
  (58, 'SERVIÇOS DE LIMPEZA E CONSERVAÇÃO BRILHO LTDA', '05.505.580/0001-58'),
  (59, 'CONTABILIDADE EXATA S/S', '05.505.590/0001-59'),
  (60, 'AGÊNCIA DE PUBLICIDADE CRIATIVA LTDA', '05.505.600/0001-60'),
  (61, 'SEGURADORA PROTEGE S.A.', '05.505.610/0001-61'),
  (62, 'SECRETARIA DA FAZENDA DE MINAS GERAIS', '18.715.615/0001-60'),
  (63, 'FOLHA DE PAGAMENTO - COLABORADORES', NULL),
  (64, 'INSTITUTO NACIONAL DO SEGURO SOCIAL', '29.979.036/0001-40'),
  (65, 'AGÊNCIA DE VIAGENS HORIZONTE LTDA', '05.505.650/0001-65'),
  (66, 'COPASA - SANEAMENTO', '17.281.106/0001-03'),
  (70, 'BANCO DO BRASIL S.A.', '00.000.000/0001-91'),
  (71, 'ITAÚ UNIBANCO S.A.', '60.701.190/0001-04'),
  (72, 'IMPORTADORA AZEITES DEL SUR S.A.', NULL);

-- Suppliers to whom purchases are returned are also customers (they owe
-- the company the returned goods).
INSERT INTO zepra_fin.cliente (codigo_cliente, razao_social, cnpj_cpf)
SELECT 900000 + codigo_fornecedor, razao_social, cnpj FROM zepra_mat.fornecedor WHERE codigo_fornecedor < 50;

------------------------------------------------------------------------------
-- Materials, stock, warehouses

INSERT INTO zepra_mat.familia (codigo_familia, nome) VALUES
  (1, 'ALIMENTOS'), (2, 'BEBIDAS'), (3, 'LIMPEZA'), (4, 'HIGIENE PESSOAL'), (9, 'MATERIAL DE CONSUMO');

INSERT INTO zepra_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES
  (1, 1, 'GRÃOS E CEREAIS'), (1, 2, 'MASSAS'), (1, 3, 'ÓLEOS E GORDURAS'), (1, 4, 'ENLATADOS E CONSERVAS'),
  (2, 1, 'REFRIGERANTES'), (2, 2, 'SUCOS E NÉCTARES'), (2, 3, 'ÁGUAS MINERAIS'), (2, 4, 'CERVEJAS'),
  (3, 1, 'DETERGENTES E ESPONJAS'), (3, 2, 'SABÕES'), (3, 3, 'DESINFETANTES'),
  (4, 1, 'SABONETES'), (4, 2, 'HIGIENE BUCAL'), (4, 3, 'PAPÉIS'),
  (9, 1, 'ESCRITÓRIO'), (9, 2, 'EMBALAGENS');

-- Goods for resale with their stock unit, how many stock units a box (CX)
-- holds, and the sale price per stock unit; the cost is 62% of the price.
CREATE TEMPORARY TABLE produto_base (
  codigo_material numeric, descricao text, familia numeric, grupo numeric,
  unidade text, fator numeric, preco numeric);
INSERT INTO produto_base VALUES
  (101, 'ARROZ TIPO 1 PACOTE 5KG', 1, 1, 'KG', 30, 5.90),
  (102, 'FEIJÃO CARIOCA PACOTE 1KG', 1, 1, 'KG', 10, 8.40),
  (103, 'AÇÚCAR CRISTAL PACOTE 5KG', 1, 1, 'KG', 30, 4.60),
  (104, 'MACARRÃO ESPAGUETE 500G', 1, 2, 'KG', 10, 7.80),
  (105, 'MACARRÃO PARAFUSO 500G', 1, 2, 'KG', 10, 8.10),
  (106, 'MACARRÃO INSTANTÂNEO 80G', 1, 2, 'KG', 4, 14.50),
  (107, 'ÓLEO DE SOJA PET 900ML', 1, 3, 'LT', 18, 7.20),
  (108, 'AZEITE EXTRA VIRGEM 500ML', 1, 3, 'LT', 6, 52.00),
  (109, 'MARGARINA COM SAL 500G', 1, 3, 'KG', 6, 11.90),
  (110, 'MILHO VERDE LATA 200G', 1, 4, 'KG', 4.8, 14.20),
  (111, 'EXTRATO DE TOMATE 340G', 1, 4, 'KG', 8.16, 10.50),
  (112, 'SARDINHA EM ÓLEO 125G', 1, 4, 'KG', 6.25, 38.00),
  (201, 'REFRIGERANTE COLA PET 2L', 2, 1, 'LT', 12, 4.10),
  (202, 'REFRIGERANTE GUARANÁ PET 2L', 2, 1, 'LT', 12, 3.80),
  (203, 'REFRIGERANTE LARANJA LATA 350ML', 2, 1, 'LT', 4.2, 6.90),
  (204, 'SUCO DE UVA INTEGRAL 1L', 2, 2, 'LT', 6, 16.50),
  (205, 'NÉCTAR DE PÊSSEGO 1L', 2, 2, 'LT', 12, 6.40),
  (206, 'SUCO DE LARANJA 200ML', 2, 2, 'LT', 5.4, 9.80),
  (207, 'ÁGUA MINERAL SEM GÁS 500ML', 2, 3, 'LT', 6, 2.30),
  (208, 'ÁGUA MINERAL SEM GÁS 1,5L', 2, 3, 'LT', 9, 1.60),
  (209, 'ÁGUA MINERAL COM GÁS 500ML', 2, 3, 'LT', 6, 2.90),
  (210, 'CERVEJA PILSEN LATA 350ML', 2, 4, 'LT', 4.2, 9.90),
  (211, 'CERVEJA PURO MALTE 600ML', 2, 4, 'LT', 7.2, 12.50),
  (212, 'CERVEJA SEM ÁLCOOL LATA 350ML', 2, 4, 'LT', 4.2, 10.40),
  (301, 'DETERGENTE LÍQUIDO 500ML', 3, 1, 'LT', 12, 4.20),
  (302, 'LAVA-LOUÇAS CONCENTRADO 1L', 3, 1, 'LT', 12, 7.50),
  (303, 'ESPONJA MULTIUSO', 3, 1, 'UN', 60, 1.10),
  (304, 'SABÃO EM PÓ 1KG', 3, 2, 'KG', 20, 11.80),
  (305, 'SABÃO EM PÓ 2KG', 3, 2, 'KG', 18, 10.90),
  (306, 'SABÃO EM BARRA 5X200G', 3, 2, 'KG', 10, 9.60),
  (307, 'DESINFETANTE PINHO 2L', 3, 3, 'LT', 12, 5.30),
  (308, 'ÁGUA SANITÁRIA 2L', 3, 3, 'LT', 12, 2.90),
  (309, 'ÁLCOOL 70% 1L', 3, 3, 'LT', 12, 8.90),
  (401, 'SABONETE GLICERINA 90G', 4, 1, 'UN', 72, 1.90),
  (402, 'SABONETE LÍQUIDO 250ML', 4, 1, 'UN', 24, 8.50),
  (403, 'SABONETE ERVA-DOCE 85G', 4, 1, 'UN', 72, 2.10),
  (404, 'CREME DENTAL 90G', 4, 2, 'UN', 72, 3.80),
  (405, 'CREME DENTAL BRANQUEADOR 70G', 4, 2, 'UN', 72, 6.20),
  (406, 'ESCOVA DENTAL MACIA', 4, 2, 'UN', 72, 4.90),
  (407, 'PAPEL HIGIÊNICO FOLHA DUPLA 12 ROLOS', 4, 3, 'UN', 8, 17.90),
  (408, 'PAPEL HIGIÊNICO FOLHA SIMPLES 4 ROLOS', 4, 3, 'UN', 16, 5.20),
  (409, 'PAPEL TOALHA 2 ROLOS', 4, 3, 'UN', 12, 6.40);

INSERT INTO zepra_mat.material
  (codigo_material, descricao, codigo_familia, codigo_grupo, tipo_material, aplicacao_direta, unidade_estoque)
SELECT codigo_material, descricao, familia, grupo, 'P', 0, unidade FROM produto_base
UNION ALL VALUES
  (901, 'PAPEL A4 RESMA 500 FOLHAS', 9, 1, 'C', 1, 'UN'),
  (902, 'TONER PARA IMPRESSORA LASER', 9, 1, 'C', 1, 'UN'),
  (903, 'FITA ADESIVA 48MM X 100M', 9, 2, 'C', 0, 'UN'),
  (904, 'FILME STRETCH 500MM', 9, 2, 'C', 0, 'KG');

-- Bags, packets, tins and bars are counted in pieces and kept in kilograms.
UPDATE zepra_mat.material m
   SET peso_peca = p.kg
  FROM (VALUES (101, 5), (103, 5), (104, 0.5), (105, 0.5), (106, 0.08), (109, 0.5),
               (110, 0.2), (111, 0.34), (112, 0.125), (305, 2), (306, 1)) p(material, kg)
 WHERE m.codigo_material = p.material;

INSERT INTO zepra_mat.conversao_unidade (codigo_material, unidade, fator)
SELECT codigo_material, 'CX', fator FROM produto_base
UNION ALL VALUES (901, 'CX', 10), (903, 'CX', 36), (904, 'RL', 3.5);

INSERT INTO zepra_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao)
SELECT codigo_material, 'P' || lpad(codigo_material::text, 5, '0'), codigo_material, descricao FROM produto_base;

-- 4 and 8 are the warehouses of goods for resale that the reports value.
INSERT INTO zepra_mat.almoxarifado (codigo_almoxarifado, nome, codigo_empresa) VALUES
  (2, 'ALMOXARIFADO DE CONSUMO', 1),
  (4, 'CD CENTRAL - CONTAGEM', 1),
  (8, 'FILIAL UBERLÂNDIA', 1),
  (5, 'CD MATRIZ - SÃO PAULO', 2),
  (6, 'DEPÓSITO CAMPINAS', 2),
  (9, 'PÁTIO LOGÍSTICO - BETIM', 3);

INSERT INTO zepra_mat.estoque (codigo_almoxarifado, codigo_material, estoque_minimo)
SELECT a, codigo_material, fator * 20 FROM produto_base, unnest(ARRAY[4, 8, 5, 6]) a
UNION ALL
SELECT 2, codigo_material, NULL FROM zepra_mat.material WHERE tipo_material = 'C';

INSERT INTO zepra_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES
  (1, 'COMPRA PARA REVENDA'), (2, 'DEVOLUÇÃO DE VENDA'), (3, 'SERVIÇOS TOMADOS'), (4, 'USO E CONSUMO');

-- Average cost per material and company, recalculated on the first day of
-- every month: 62% of the price, rising 0.4% a month, with a small spread.
INSERT INTO zepra_mat.custo_medio_material (codigo_material, codigo_empresa, data, custo_medio)
SELECT p.codigo_material, e.empresa, (date :'inicio' - interval '1 month' + make_interval(months => m))::date,
       round(p.preco * 0.62 * (1 + 0.004 * m) * (0.99 + 0.02 * pg_temp.rnd(p.codigo_material * 100 + m, e.empresa)), 4)
  FROM produto_base p, generate_series(0, :meses) m, (VALUES (1), (2)) e(empresa);
