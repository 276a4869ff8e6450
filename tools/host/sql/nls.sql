CALL zepra.set_nls_parameters()
