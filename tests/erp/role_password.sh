#!/usr/bin/env bash
# The ERP role and its password: scripts/erp-db stores the password from a
# file (without its trailing newline, never echoing it); a wrong or null
# password is refused with SQLSTATE 28P01 and a message without the
# password, leaving the role as it was; the right one enables zepra_user,
# which reads the ERP tables but not the password hashes.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=${ZEPRA_SOURCE_DIR:-$(cd "$here/../.." && pwd)}
. "$here/lib.sh"

db=$(erp_test_db_name role_password)
tmp=$(mktemp -d)
trap 'erp_drop_db "$db"; rm -rf "$tmp"' EXIT
secret='s3nh@-Secreta!'
printf '%s\n' "$secret" >"$tmp/senha"

"$root/scripts/erp-db" "$db" --empty --role-password-file "$tmp/senha" >"$tmp/out" 2>&1 ||
  fail "erp-db failed: $(cat "$tmp/out")"
! grep -qF "$secret" "$tmp/out" || fail "erp-db printed the password"

q() { psql -X -q -At -v ON_ERROR_STOP=1 -d "$db" "$@"; }
# The statements that enable the role with a password sent as COPY data (a
# line of COPY's text format: \N is null, \n a line break).
enable_role() {
  cat <<SQL
BEGIN;
CREATE TEMPORARY TABLE IF NOT EXISTS senha_papel_entrada (senha text) ON COMMIT DELETE ROWS;
COPY pg_temp.senha_papel_entrada (senha) FROM STDIN;
$1
\.
CALL zepra.set_role_zepra_user();
COMMIT;
SQL
}

# Wrong, empty, null, and the password with its newline: refused, role unchanged.
for wrong in "errada" "" "\\N" "$secret\\n"; do
  out=$(enable_role "$wrong" | q -v VERBOSITY=verbose 2>&1 || true)
  grep -q '28P01' <<<"$out" || fail "password $wrong: no SQLSTATE 28P01 in: $out"
  ! grep -qF "$secret" <<<"$out" || fail "the error message shows the password"
  ! grep -q "errada" <<<"$out" || fail "the error message shows the password given"
done
[ "$({ enable_role errada; echo 'ROLLBACK;'; echo 'SELECT current_user;'; } | psql -X -q -At -d "$db" 2>/dev/null)" = "$PGUSER" ] ||
  fail "a refused password changed the role"
# Nothing sent, or two rows: refused too; the inbox is empty after every try.
out=$(q -v VERBOSITY=verbose -c 'CALL zepra.set_role_zepra_user()' 2>&1 || true)
grep -q '28P01' <<<"$out" && grep -q 'não foi enviada' <<<"$out" || fail "no password sent: $out"
out=$(enable_role "$secret"$'\n'"$secret" | q -v VERBOSITY=verbose 2>&1 || true)
grep -q '28P01' <<<"$out" || fail "two passwords sent: $out"
left=$({ enable_role "$secret"; echo 'RESET ROLE; SELECT count(*) FROM pg_temp.senha_papel_entrada;'; } | q 2>&1)
[ "$left" = 0 ] || fail "the password stayed in the session's table: $left"

out=$({ enable_role "$secret"; cat; } <<SQL | q
SELECT current_user || ' ' || session_user;
SELECT count(*) FROM zepra.dual;
INSERT INTO zepra.zepra_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', 1);
DELETE FROM zepra.zepra_session WHERE name LIKE '*BDE*%';
SQL
)
[ "$out" = "zepra_user $PGUSER"$'\n1' ] || fail "the right password did not enable the role: $out"

# Under the role: no hashes, no changing passwords.
for stmt in "SELECT * FROM zepra.senha_papel" "CALL zepra.define_senha_papel('zepra_user', 'outra')" \
            "SELECT * FROM zepra_fis.inconsistencia_pendente"; do
  out=$({ enable_role "$secret"; echo "$stmt;"; } | q 2>&1 || true)
  grep -q 'permission denied' <<<"$out" || fail "zepra_user may run: $stmt ($out)"
done

# A new password replaces the old one; no configured password is an error too.
q -c "CALL zepra.define_senha_papel('zepra_user', 'nova')"
enable_role nova | q >/dev/null || fail "the new password is refused"
out=$(enable_role "$secret" | q 2>&1 || true)
grep -q 'inválida' <<<"$out" || fail "the old password still works"
q -c "DELETE FROM zepra.senha_papel"
out=$(enable_role nova | q -v VERBOSITY=verbose 2>&1 || true)
grep -q '28P01' <<<"$out" && grep -q 'não há senha configurada' <<<"$out" || fail "no configured password: $out"

# The proof without the password (what a hot standby allows): the session
# asks for a challenge, signs it with the password's PBKDF2 key (computed
# here by Python's hashlib, apart from the server's own code) and sends the
# signature only. Nothing is written on the way.
q -c "CALL zepra.define_senha_papel('zepra_user', '$secret')"
cat >"$tmp/prova.py" <<'PY'
import hashlib, hmac, os, sys
salt, iterations, challenge = bytes.fromhex(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
key = hashlib.pbkdf2_hmac('sha256', os.environ['SENHA'].encode(), salt, iterations, 32)
print(hmac.new(key, challenge.encode(), hashlib.sha256).hexdigest())
PY
# psql lines that take a challenge and compute its proof with password $1.
prove() {
  cat <<SQL
SELECT sal, iteracoes, desafio FROM zepra.desafio_papel('zepra_user') \gset
\setenv SENHA '$1'
\set prova \`python3 $tmp/prova.py :'sal' :iteracoes :'desafio'\`
SQL
}
out=$({ echo 'BEGIN TRANSACTION READ ONLY;'; prove "$secret"; echo "CALL zepra.set_role_zepra_user(:'prova');"
        echo 'SELECT current_user; COMMIT;'; } | q 2>&1)
[ "$out" = zepra_user ] || fail "a proof in a read-only transaction did not enable the role: $out"
for case in wrong spent other-session no-challenge; do
  case $case in
    wrong) script=$(prove errada; echo "CALL zepra.set_role_zepra_user(:'prova');") ;;
    spent) script=$(prove "$secret"; echo "CALL zepra.set_role_zepra_user(:'prova'); RESET ROLE;"
                    echo "CALL zepra.set_role_zepra_user(:'prova');") ;;
    other-session) prova=$({ prove "$secret"; echo "\\echo :prova"; } | q)
                   script="SELECT zepra.desafio_papel('zepra_user'); CALL zepra.set_role_zepra_user('$prova');" ;;
    no-challenge) script="CALL zepra.set_role_zepra_user('00');" ;;
  esac
  # Not stopping at the error: the role is read after it.
  out=$({ echo "$script"; echo 'SELECT current_user;'; } | psql -X -q -At -d "$db" -v VERBOSITY=verbose 2>&1 || true)
  grep -q '28P01' <<<"$out" || fail "proof $case: no SQLSTATE 28P01 in: $out"
  grep -q "^$PGUSER\$" <<<"$out" || fail "proof $case: the role changed: $out"
done
# A password set before proofs existed has no key: no challenge, the old way.
q -c "UPDATE zepra.senha_papel SET sal = NULL, iteracoes = NULL, chave = NULL"
[ -z "$(q -c "SELECT * FROM zepra.desafio_papel('zepra_user')")" ] || fail "a challenge without a key"
enable_role "$secret" | q >/dev/null || fail "the old way is refused for a password without a key"

# Bad password files leave erp-db failing with a message, and the password unsaid.
: >"$tmp/vazia"
printf 'linha1\nlinha2\n' >"$tmp/duas"
for f in vazia duas inexistente; do
  if "$root/scripts/erp-db" "$db" --empty --role-password-file "$tmp/$f" >"$tmp/out" 2>&1; then
    fail "erp-db accepted the password file $f"
  fi
  grep -q 'role password file' "$tmp/out" || fail "no clear message for the password file $f: $(cat "$tmp/out")"
  ! grep -q 'linha' "$tmp/out" || fail "erp-db printed the password file's content"
done
echo "PASS role password"
