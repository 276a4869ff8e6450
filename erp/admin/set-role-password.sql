-- Sets the password of role zepra_user from the one line on standard input.
-- CSV with delimiter and quote characters that never occur in a password
-- takes the line literally (no backslash escapes); the value reaches the
-- server as COPY data, never as statement text.
CREATE TEMPORARY TABLE senha_entrada (senha text) ON COMMIT DROP;
\copy senha_entrada FROM pstdin WITH (FORMAT csv, DELIMITER E'\x01', QUOTE E'\x02')
DO $$
DECLARE
  v_senha text;
BEGIN
  SELECT senha INTO STRICT v_senha FROM senha_entrada;
  CALL zepra.define_senha_papel('zepra_user', v_senha);
END
$$;
