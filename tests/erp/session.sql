-- Session services within one session: the current company, the user's
-- permissions, the national-language settings, the user message of an
-- error, and the accounting inconsistencies found, recorded and reset.
\set ON_ERROR_STOP on
INSERT INTO zepra_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'UM'), (2, 'DOIS'), (7, 'SETE');
INSERT INTO zepra.usuario_empresa VALUES (session_user, 1), (session_user, 7), ('outro_usuario', 2);

CREATE TEMPORARY TABLE caso (nome text, obtido text, esperado text);
GRANT ALL ON caso TO zepra_user;

INSERT INTO caso VALUES ('no current company at first', zepra.pkg_zepra_get_empresa()::text, NULL);
CALL zepra.pkg_zepra_set_empresa(7);
INSERT INTO caso VALUES ('set then get', zepra.pkg_zepra_get_empresa()::text, '7');
CALL zepra.pkg_zepra_set_empresa(2.0);
INSERT INTO caso VALUES ('a numeric argument', zepra.pkg_zepra_get_empresa()::text, '2.0');
CALL zepra.pkg_zepra_set_empresa(NULL);
INSERT INTO caso VALUES ('null clears it', zepra.pkg_zepra_get_empresa()::text, NULL);
CALL zepra.pkg_zepra_set_empresa(1);
-- SET ROLE changes neither the company nor what the user may see
SET ROLE zepra_user;
INSERT INTO caso VALUES
  ('company kept under the role', zepra.pkg_zepra_get_empresa()::text, '1'),
  ('permitted company', zepra.permissao_empresa(1)::text, '1'),
  ('permitted company as a fraction', zepra.permissao_empresa(7.0)::text, '1'),
  ('company of another user', zepra.permissao_empresa(2)::text, '0'),
  ('unknown company', zepra.permissao_empresa(99)::text, '0'),
  ('null company', zepra.permissao_empresa(NULL)::text, '0');
RESET ROLE;

CALL zepra.set_nls_parameters();
INSERT INTO caso VALUES
  ('dates typed day first', '03/04/2026'::date::text, '2026-04-03'),
  ('dates shown in ISO form', current_setting('datestyle'), 'ISO, DMY');

INSERT INTO zepra.mensagem_erro VALUES ('CTB_TESTE', 'Mensagem de teste.'), ('ORA-20001', 'Regra de negócio violada.');
INSERT INTO caso VALUES
  ('SQLSTATE in the text', zepra.pkg_erro_mensagem_erro('ERROR: duplicate key value (SQLSTATE 23505)'),
     'Registro já cadastrado. Verifique os dados informados.'),
  ('Oracle number in the text', zepra.pkg_erro_mensagem_erro('ORA-20001: limite excedido'), 'Regra de negócio violada.'),
  ('marker word', zepra.pkg_erro_mensagem_erro('falha CTB_TESTE no lançamento'), 'Mensagem de teste.'),
  ('a code inside a longer number is no code', zepra.pkg_erro_mensagem_erro('valor 1235050 inválido'), 'valor 1235050 inválido'),
  ('a code inside a word is no code', zepra.pkg_erro_mensagem_erro('XORA-20001Y'), 'XORA-20001Y'),
  ('unknown error gives the text itself', zepra.pkg_erro_mensagem_erro('erro desconhecido'), 'erro desconhecido'),
  ('null text', zepra.pkg_erro_mensagem_erro(NULL), NULL);

-- Inconsistencies: found, recorded in order, reset; the error that reports
-- them carries the marker.
CALL zepra_fis.pkg_inconsistencia_contabil_registra_inconsistencia(1, '2026-03-02', 10, 'NOTA FISCAL', '500123', 'conta sem contrapartida');
CALL zepra_fis.pkg_inconsistencia_contabil_registra_inconsistencia(1, '2026-03-01', 11, 'TÍTULO', '77/1', 'histórico sem empenho');
DO $$
BEGIN
  CALL zepra_fis.pkg_inconsistencia_contabil_verifica_inconsistencia();
  RAISE EXCEPTION 'no error for pending inconsistencies';
EXCEPTION WHEN raise_exception THEN
  IF SQLERRM NOT LIKE '%CTB_ONLINE%' THEN
    RAISE EXCEPTION 'the error lacks the marker: %', SQLERRM;
  END IF;
END
$$;
SET ROLE zepra_user;   -- what the library does, under its role
CALL zepra_fis.pkg_inconsistencia_contabil_grava_inconsistencia();
INSERT INTO caso VALUES
  ('recorded rows', (SELECT string_agg(chave::text || ' ' || documento, ', ' ORDER BY id_inconsistencia)
                       FROM zepra_fis.inconsistencia_contabilizacao), '10 500123, 11 77/1');
CALL zepra_fis.pkg_inconsistencia_contabil_zera_inconsistencia();
DELETE FROM zepra_fis.inconsistencia_contabilizacao;
CALL zepra_fis.pkg_inconsistencia_contabil_grava_inconsistencia();
INSERT INTO caso VALUES
  ('nothing left after the reset', (SELECT count(*)::text FROM zepra_fis.inconsistencia_contabilizacao), '0');
CALL zepra_fis.pkg_inconsistencia_contabil_verifica_inconsistencia();
RESET ROLE;
\ir assert.sql
