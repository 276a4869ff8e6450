-- The salt and iteration count of the role's key and this session's
-- challenge; no row when the role's password predates proofs.
SELECT sal, iteracoes, desafio FROM zepra.desafio_papel('zepra_user')
