-- Enables the ERP's role for the session; the stand-in checks the
-- installation's role password before it sets the role.
CALL zepra.set_role_zepra_user(:senha)
