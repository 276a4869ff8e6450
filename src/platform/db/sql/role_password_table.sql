-- The session's private inbox for the role password (see
-- zepra.set_role_zepra_user): emptied by every commit.
CREATE TEMPORARY TABLE IF NOT EXISTS senha_papel_entrada (senha text) ON COMMIT DELETE ROWS
