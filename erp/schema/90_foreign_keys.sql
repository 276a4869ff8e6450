-- Foreign keys, added once every table exists because the schemas refer to
-- one another both ways (titles raised by notes, notes paid by titles).
--
-- Codes that the statements treat as possibly unknown (commitment codes,
-- cost objects) stay without a key, as in the ERP, where they are free codes.

ALTER TABLE zepra.config_zepra ADD FOREIGN KEY (moeda_nacional) REFERENCES zepra_fin.indice;
ALTER TABLE zepra.usuario_empresa ADD FOREIGN KEY (codigo_empresa) REFERENCES zepra_fis.empresa ON DELETE CASCADE;

ALTER TABLE zepra_fis.conta_contabil ADD FOREIGN KEY (codigo_grupo_empenho) REFERENCES zepra_ger.grupo_empenho;

ALTER TABLE zepra_ger.empenho ADD FOREIGN KEY (codigo_grupo_empenho) REFERENCES zepra_ger.grupo_empenho;
ALTER TABLE zepra_ger.empenho ADD FOREIGN KEY (codigo_conta_contabil) REFERENCES zepra_fis.conta_contabil;

ALTER TABLE zepra_mat.grupo ADD FOREIGN KEY (codigo_familia) REFERENCES zepra_mat.familia;
ALTER TABLE zepra_mat.material ADD FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES zepra_mat.grupo;
ALTER TABLE zepra_mat.conversao_unidade ADD FOREIGN KEY (codigo_material) REFERENCES zepra_mat.material;
ALTER TABLE zepra_mat.almoxarifado ADD FOREIGN KEY (codigo_empresa) REFERENCES zepra_fis.empresa;
ALTER TABLE zepra_mat.estoque ADD FOREIGN KEY (codigo_almoxarifado) REFERENCES zepra_mat.almoxarifado;
ALTER TABLE zepra_mat.estoque ADD FOREIGN KEY (codigo_material) REFERENCES zepra_mat.material;
ALTER TABLE zepra_mat.movimento_estoque ADD FOREIGN KEY (codigo_almoxarifado, codigo_material) REFERENCES zepra_mat.estoque;
ALTER TABLE zepra_mat.custo_medio_material ADD FOREIGN KEY (codigo_material) REFERENCES zepra_mat.material;
ALTER TABLE zepra_mat.custo_medio_material ADD FOREIGN KEY (codigo_empresa) REFERENCES zepra_fis.empresa;
ALTER TABLE zepra_mat.nota_entrada ADD FOREIGN KEY (codigo_empresa) REFERENCES zepra_fis.empresa;
ALTER TABLE zepra_mat.nota_entrada ADD FOREIGN KEY (codigo_fornecedor) REFERENCES zepra_mat.fornecedor;
ALTER TABLE zepra_mat.nota_entrada ADD FOREIGN KEY (codigo_cliente) REFERENCES zepra_fin.cliente;
ALTER TABLE zepra_mat.nota_entrada ADD FOREIGN KEY (sequencial_categoria_entrada) REFERENCES zepra_mat.categoria_nota_entrada;
ALTER TABLE zepra_mat.nota_entrada ADD FOREIGN KEY (codigo_almoxarifado) REFERENCES zepra_mat.almoxarifado;
ALTER TABLE zepra_mat.item_entrada ADD FOREIGN KEY (sequencial_nota_entrada) REFERENCES zepra_mat.nota_entrada;
ALTER TABLE zepra_mat.item_entrada ADD FOREIGN KEY (codigo_material) REFERENCES zepra_mat.material;
ALTER TABLE zepra_mat.nota_saida ADD FOREIGN KEY (codigo_empresa) REFERENCES zepra_fis.empresa;
ALTER TABLE zepra_mat.nota_saida ADD FOREIGN KEY (codigo_cliente) REFERENCES zepra_fin.cliente;
ALTER TABLE zepra_mat.nota_saida ADD FOREIGN KEY (codigo_fornecedor) REFERENCES zepra_mat.fornecedor;
ALTER TABLE zepra_mat.nota_saida ADD FOREIGN KEY (codigo_almoxarifado) REFERENCES zepra_mat.almoxarifado;
ALTER TABLE zepra_mat.nota_saida ADD FOREIGN KEY (id_nota_fiscal) REFERENCES zepra_nfe.nota_fiscal;
ALTER TABLE zepra_mat.nota_devolucao ADD FOREIGN KEY (sequencial_nota_saida) REFERENCES zepra_mat.nota_saida;
ALTER TABLE zepra_mat.nota_devolucao ADD FOREIGN KEY (sequencial_nota_entrada) REFERENCES zepra_mat.nota_entrada;
ALTER TABLE zepra_mat.nota_devolucao_abatimento ADD FOREIGN KEY (id_nota_devolucao) REFERENCES zepra_mat.nota_devolucao;
ALTER TABLE zepra_mat.nota_devolucao_abatimento ADD FOREIGN KEY (id_pagamento_fatura) REFERENCES zepra_fin.pagamento_fatura;
ALTER TABLE zepra_mat.vencimentos_nota ADD FOREIGN KEY (sequencial_nota_entrada) REFERENCES zepra_mat.nota_entrada;
ALTER TABLE zepra_mat.vencimentos_nota ADD FOREIGN KEY (sequencial_titulo_pagar) REFERENCES zepra_fin.titulo_pagar;

ALTER TABLE zepra_nfe.nota_fiscal ADD FOREIGN KEY (codigo_empresa) REFERENCES zepra_fis.empresa;
ALTER TABLE zepra_nfe.item_nota ADD FOREIGN KEY (id_nota_fiscal) REFERENCES zepra_nfe.nota_fiscal;
ALTER TABLE zepra_nfe.item_nota ADD FOREIGN KEY (codigo_material) REFERENCES zepra_mat.material;

ALTER TABLE zepra_fin.agencia ADD FOREIGN KEY (codigo_banco) REFERENCES zepra_fin.banco;
ALTER TABLE zepra_fin.conta_corrente ADD FOREIGN KEY (sequencial_agencia) REFERENCES zepra_fin.agencia;
ALTER TABLE zepra_fin.conta_corrente ADD FOREIGN KEY (codigo_empresa) REFERENCES zepra_fis.empresa;
ALTER TABLE zepra_fin.movimento_bancario ADD FOREIGN KEY (sequencial_conta_corrente) REFERENCES zepra_fin.conta_corrente;
ALTER TABLE zepra_fin.movimento_bancario ADD FOREIGN KEY (codigo_especie_movimento) REFERENCES zepra_fin.especie_movimento;
ALTER TABLE zepra_fin.movimento_bancario ADD FOREIGN KEY (codigo_historico) REFERENCES zepra_fin.historico_bancario;
ALTER TABLE zepra_fin.saldo_conta ADD FOREIGN KEY (sequencial_conta_corrente) REFERENCES zepra_fin.conta_corrente;
ALTER TABLE zepra_fin.movimento_cheque_pre ADD FOREIGN KEY (sequencial_movimento_bancario) REFERENCES zepra_fin.movimento_bancario;
ALTER TABLE zepra_fin.cotacao_indice ADD FOREIGN KEY (codigo_indice) REFERENCES zepra_fin.indice;
ALTER TABLE zepra_fin.contrato ADD FOREIGN KEY (id_tipo_contrato) REFERENCES zepra_fin.tipo_contrato;
ALTER TABLE zepra_fin.contrato ADD FOREIGN KEY (codigo_empresa) REFERENCES zepra_fis.empresa;
ALTER TABLE zepra_fin.titulo_receber ADD FOREIGN KEY (codigo_empresa) REFERENCES zepra_fis.empresa;
ALTER TABLE zepra_fin.titulo_receber ADD FOREIGN KEY (codigo_cliente) REFERENCES zepra_fin.cliente;
ALTER TABLE zepra_fin.titulo_receber ADD FOREIGN KEY (id_especie_cobranca) REFERENCES zepra_fin.especie_cobranca;
ALTER TABLE zepra_fin.titulo_receber ADD FOREIGN KEY (sequencial_especie_titulo) REFERENCES zepra_fin.especie_titulo;
ALTER TABLE zepra_fin.titulo_receber ADD FOREIGN KEY (id_contrato) REFERENCES zepra_fin.contrato;
ALTER TABLE zepra_fin.titulo_receber ADD FOREIGN KEY (codigo_indice) REFERENCES zepra_fin.indice;
ALTER TABLE zepra_fin.relacionamento_titulo_receber ADD FOREIGN KEY (sequencial_titulo_receber) REFERENCES zepra_fin.titulo_receber;
ALTER TABLE zepra_fin.relacionamento_titulo_receber ADD FOREIGN KEY (sequencial_nota_saida) REFERENCES zepra_mat.nota_saida;
ALTER TABLE zepra_fin.recebimento_titulo ADD FOREIGN KEY (sequencial_titulo_receber) REFERENCES zepra_fin.titulo_receber;
ALTER TABLE zepra_fin.recebimento_titulo ADD FOREIGN KEY (sequencial_movimento_bancario) REFERENCES zepra_fin.movimento_bancario;
ALTER TABLE zepra_fin.recebimento_titulo ADD FOREIGN KEY (codigo_tipo_baixa) REFERENCES zepra_fin.tipo_baixa;
ALTER TABLE zepra_fin.recebimento_fatura ADD FOREIGN KEY (sequencial_titulo_receber) REFERENCES zepra_fin.titulo_receber;
ALTER TABLE zepra_fin.recebimento_fatura ADD FOREIGN KEY (codigo_tipo_baixa) REFERENCES zepra_fin.tipo_baixa;
ALTER TABLE zepra_fin.instrucao_titulo ADD FOREIGN KEY (sequencial_titulo_receber) REFERENCES zepra_fin.titulo_receber;
ALTER TABLE zepra_fin.instrucao_titulo ADD FOREIGN KEY (codigo_instrucao_cobranca) REFERENCES zepra_fin.instrucao_cobranca;
ALTER TABLE zepra_fin.instrucao_titulo ADD FOREIGN KEY (id_boletim_ocorrencia_dev) REFERENCES zepra_ven.boletim_ocorrencia_dev;
ALTER TABLE zepra_fin.credito_indefinido ADD FOREIGN KEY (sequencial_movimento_bancario) REFERENCES zepra_fin.movimento_bancario;
ALTER TABLE zepra_fin.credito_indefinido ADD FOREIGN KEY (codigo_cliente) REFERENCES zepra_fin.cliente;
ALTER TABLE zepra_fin.credito_identificado ADD FOREIGN KEY (id_credito_indefinido) REFERENCES zepra_fin.credito_indefinido;
ALTER TABLE zepra_fin.credito_identificado ADD FOREIGN KEY (id_recebimento_titulo) REFERENCES zepra_fin.recebimento_titulo;
ALTER TABLE zepra_fin.credito_identificado_devolucao ADD FOREIGN KEY (id_credito_indefinido) REFERENCES zepra_fin.credito_indefinido;
ALTER TABLE zepra_fin.credito_identificado_devolucao ADD FOREIGN KEY (sequencial_movimento_bancario) REFERENCES zepra_fin.movimento_bancario;
ALTER TABLE zepra_fin.titulo_pagar ADD FOREIGN KEY (codigo_empresa) REFERENCES zepra_fis.empresa;
ALTER TABLE zepra_fin.titulo_pagar ADD FOREIGN KEY (codigo_fornecedor) REFERENCES zepra_mat.fornecedor;
ALTER TABLE zepra_fin.titulo_pagar ADD FOREIGN KEY (sequencial_nota_entrada) REFERENCES zepra_mat.nota_entrada;
ALTER TABLE zepra_fin.titulo_pagar ADD FOREIGN KEY (id_contrato) REFERENCES zepra_fin.contrato;
ALTER TABLE zepra_fin.titulo_pagar ADD FOREIGN KEY (codigo_indice) REFERENCES zepra_fin.indice;
ALTER TABLE zepra_fin.custo_titulo_pagar ADD FOREIGN KEY (sequencial_titulo_pagar) REFERENCES zepra_fin.titulo_pagar;
ALTER TABLE zepra_fin.pagamento_titulo ADD FOREIGN KEY (sequencial_titulo_pagar) REFERENCES zepra_fin.titulo_pagar;
ALTER TABLE zepra_fin.pagamento_titulo ADD FOREIGN KEY (sequencial_movimento_bancario) REFERENCES zepra_fin.movimento_bancario;
ALTER TABLE zepra_fin.pagamento_titulo ADD FOREIGN KEY (codigo_tipo_baixa) REFERENCES zepra_fin.tipo_baixa;
ALTER TABLE zepra_fin.pagamento_fatura ADD FOREIGN KEY (sequencial_titulo_pagar) REFERENCES zepra_fin.titulo_pagar;
ALTER TABLE zepra_fin.pagamento_fatura ADD FOREIGN KEY (codigo_tipo_baixa) REFERENCES zepra_fin.tipo_baixa;
ALTER TABLE zepra_fin.adiantamento_fornecedor ADD FOREIGN KEY (sequencial_titulo_pagar) REFERENCES zepra_fin.titulo_pagar;
ALTER TABLE zepra_fin.adiantamento_resarcimento ADD FOREIGN KEY (id_adiantamento_fornecedor) REFERENCES zepra_fin.adiantamento_fornecedor;
ALTER TABLE zepra_fin.adiantamento_resarcimento ADD FOREIGN KEY (sequencial_titulo_receber) REFERENCES zepra_fin.titulo_receber;
ALTER TABLE zepra_fin.pagamento_tit_com_adiantamento ADD FOREIGN KEY (sequencial_titulo_adiantamento) REFERENCES zepra_fin.titulo_pagar;
ALTER TABLE zepra_fin.pagamento_tit_com_adiantamento ADD FOREIGN KEY (sequencial_titulo_pagar) REFERENCES zepra_fin.titulo_pagar;
ALTER TABLE zepra_fin.pagamento_tit_com_adiantamento ADD FOREIGN KEY (id_transacao_titulo_pagar) REFERENCES zepra_fin.transacao_titulo_pagar;
ALTER TABLE zepra_fin.historico_ocorrencia ADD FOREIGN KEY (sequencial_titulo_pagar) REFERENCES zepra_fin.titulo_pagar;
ALTER TABLE zepra_fin.historico_ocorrencia ADD FOREIGN KEY (id_ocorrencia_pagar) REFERENCES zepra_fin.ocorrencia_pagar;
ALTER TABLE zepra_fin.parametros ADD FOREIGN KEY (codigo_empresa) REFERENCES zepra_fis.empresa;
ALTER TABLE zepra_fin.parametros ADD FOREIGN KEY (ocorrencia_adiantamento) REFERENCES zepra_fin.ocorrencia_pagar;
ALTER TABLE zepra_fin.transacao_receber_pagar ADD FOREIGN KEY (sequencial_nota_entrada) REFERENCES zepra_mat.nota_entrada;
ALTER TABLE zepra_fin.transacao_pagar_efetuada ADD FOREIGN KEY (id_pagamento_fatura) REFERENCES zepra_fin.pagamento_fatura;

ALTER TABLE zepra_ven.produto ADD FOREIGN KEY (codigo_material) REFERENCES zepra_mat.material;
ALTER TABLE zepra_ven.adiantamento_viagem ADD FOREIGN KEY (id_adiantamento_fornecedor) REFERENCES zepra_fin.adiantamento_fornecedor;
ALTER TABLE zepra_ven.boletim_ocorrencia_dev ADD FOREIGN KEY (sequencial_nota_entrada) REFERENCES zepra_mat.nota_entrada;
ALTER TABLE zepra_ven.boletim_ocorrencia_dev ADD FOREIGN KEY (codigo_cliente) REFERENCES zepra_fin.cliente;
