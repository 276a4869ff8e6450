CALL zepra.set_role_zepra_user($1)
