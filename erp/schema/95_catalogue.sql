-- Rows that every database of the stand-in holds, the empty test template
-- included: the one row of zepra.dual, the national currency that the one
-- configuration row names, and the user messages for database errors.

INSERT INTO zepra.dual (dummy) VALUES ('X');

INSERT INTO zepra_fin.indice (codigo_indice, sigla, descricao) VALUES (1, 'BRL', 'REAL');
INSERT INTO zepra.config_zepra (id_config_zepra, moeda_nacional) VALUES (1, 1);

INSERT INTO zepra.mensagem_erro (codigo, mensagem) VALUES
  ('23505', 'Registro já cadastrado. Verifique os dados informados.'),
  ('23503', 'O registro está relacionado a outros registros e não pode ser gravado ou excluído.'),
  ('23502', 'Um campo obrigatório não foi informado.'),
  ('22012', 'Divisão por zero: verifique os valores cadastrados (títulos ou notas com valor zero).'),
  ('22P02', 'Valor inválido: um texto não pôde ser convertido em número.'),
  ('22007', 'Data inválida: um texto não pôde ser convertido em data.'),
  ('22008', 'Data fora do intervalo permitido.'),
  ('21000', 'A consulta retornou mais de uma linha onde se esperava uma só.'),
  ('42501', 'Usuário sem permissão para esta operação.'),
  ('28P01', 'Senha do papel de acesso inválida. Verifique a configuração da instalação.'),
  ('57014', 'A operação foi cancelada.'),
  ('08006', 'A conexão com o banco de dados foi perdida.'),
  ('ORA-00001', 'Registro já cadastrado. Verifique os dados informados.'),
  ('ORA-01476', 'Divisão por zero: verifique os valores cadastrados (títulos ou notas com valor zero).'),
  ('ORA-01722', 'Valor inválido: um texto não pôde ser convertido em número.'),
  ('ORA-02292', 'O registro está relacionado a outros registros e não pode ser excluído.');
