-- Enables the ERP's role for the session that proves its password: $1 is
-- the hexadecimal HMAC-SHA256 of the challenge keyed with the password's key.
CALL zepra.set_role_zepra_user($1)
