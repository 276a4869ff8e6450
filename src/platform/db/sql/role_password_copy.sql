-- The password follows as COPY data, which the server never logs.
COPY pg_temp.senha_papel_entrada (senha) FROM STDIN
