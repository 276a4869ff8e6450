-- Sales: products, travel advances and customers' return bulletins.

CREATE TABLE zepra_ven.produto (
  sequencial_produto numeric PRIMARY KEY,
  codigo_produto     varchar(20) NOT NULL,
  codigo_material    numeric NOT NULL,
  descricao          text NOT NULL
);
CREATE INDEX produto_material_ix ON zepra_ven.produto (codigo_material);

-- An advance to a supplier that pays a journey (kept apart from the
-- advances the balance sheet measures).
CREATE TABLE zepra_ven.adiantamento_viagem (
  id_adiantamento_viagem     numeric PRIMARY KEY,
  id_adiantamento_fornecedor numeric NOT NULL,
  destino                    text
);
CREATE INDEX adiantamento_viagem_adiantamento_ix ON zepra_ven.adiantamento_viagem (id_adiantamento_fornecedor);

-- Return bulletins: a customer returned goods (operacao 'I' the whole
-- order, 'P' part of it); the goods entered through an incoming note.
CREATE TABLE zepra_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric PRIMARY KEY,
  sequencial_nota_entrada   numeric NOT NULL,
  codigo_cliente            numeric NOT NULL,
  operacao                  varchar(1) NOT NULL,
  sequencial_pedido         numeric,
  data                      date NOT NULL
);
CREATE INDEX boletim_ocorrencia_dev_nota_ix ON zepra_ven.boletim_ocorrencia_dev (sequencial_nota_entrada, codigo_cliente);
CREATE INDEX boletim_ocorrencia_dev_cliente_ix ON zepra_ven.boletim_ocorrencia_dev (codigo_cliente);
