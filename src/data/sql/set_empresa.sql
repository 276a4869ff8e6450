CALL zepra.pkg_zepra_set_empresa(:empresa)
