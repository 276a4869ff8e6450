select ZEPRA.PKG_ZEPRA_GET_EMPRESA() EMPRESA from zepra.dual
