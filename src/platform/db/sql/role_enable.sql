-- Enables the ERP's role for the session; the stand-in checks the password
-- just copied before it sets the role.
CALL zepra.set_role_zepra_user()
