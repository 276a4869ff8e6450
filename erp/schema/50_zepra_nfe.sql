-- Electronic invoices issued for outgoing notes, and their items.

CREATE TABLE zepra_nfe.nota_fiscal (
  id_nota_fiscal numeric PRIMARY KEY,
  chave_acesso   varchar(44) NOT NULL UNIQUE,
  codigo_empresa numeric NOT NULL,
  data_emissao   date NOT NULL
);

-- quantidade is in the material's stock unit, quantidade_volumes counts the
-- packages shipped.
CREATE TABLE zepra_nfe.item_nota (
  id_item_nota       numeric PRIMARY KEY,
  id_nota_fiscal     numeric NOT NULL,
  codigo_material    numeric NOT NULL,
  quantidade         numeric NOT NULL,
  quantidade_volumes numeric,
  total_item         numeric NOT NULL
);
CREATE INDEX item_nota_nota_fiscal_ix ON zepra_nfe.item_nota (id_nota_fiscal);
CREATE INDEX item_nota_material_ix ON zepra_nfe.item_nota (codigo_material);
