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

# Wrong, empty, null, and the password with its newline: refused, role unchanged.
for wrong in "'errada'" "''" "NULL" "E'$secret\\n'"; do
  out=$(q -v VERBOSITY=verbose <<SQL 2>&1 || true
CALL zepra.set_role_zepra_user($wrong);
SQL
)
  grep -q '28P01' <<<"$out" || fail "password $wrong: no SQLSTATE 28P01 in: $out"
  ! grep -qF "$secret" <<<"$out" || fail "the error message shows the password"
  ! grep -q "errada" <<<"$out" || fail "the error message shows the password given"
done
[ "$(q -c "DO \$\$ BEGIN CALL zepra.set_role_zepra_user('errada'); EXCEPTION WHEN invalid_password THEN NULL; END \$\$;" -c 'SELECT current_user')" = "$PGUSER" ] ||
  fail "a refused password changed the role"

out=$(q <<SQL
CALL zepra.set_role_zepra_user('$secret');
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
  out=$(q -c "CALL zepra.set_role_zepra_user('$secret')" -c "$stmt" 2>&1 || true)
  grep -q 'permission denied' <<<"$out" || fail "zepra_user may run: $stmt ($out)"
done

# A new password replaces the old one; no configured password is an error too.
q -c "CALL zepra.define_senha_papel('zepra_user', 'nova')"
q -c "CALL zepra.set_role_zepra_user('nova')" >/dev/null || fail "the new password is refused"
out=$(q -c "CALL zepra.set_role_zepra_user('$secret')" 2>&1 || true)
grep -q 'inválida' <<<"$out" || fail "the old password still works"
q -c "DELETE FROM zepra.senha_papel"
out=$(q -v VERBOSITY=verbose -c "CALL zepra.set_role_zepra_user('nova')" 2>&1 || true)
grep -q '28P01' <<<"$out" && grep -q 'não há senha configurada' <<<"$out" || fail "no configured password: $out"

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
