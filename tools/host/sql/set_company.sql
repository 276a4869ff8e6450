CALL zepra.pkg_zepra_set_empresa($1::numeric)
