#!/usr/bin/env bash
# ctb-report when things go wrong: output files are replaced whole or not at
# all (a device, a full file system, a size limit; a JSON and a PDF together),
# installation settings that cannot be used are named before any connection,
# a display that is not there does not matter, big company codes print whole.
source "$(dirname "$0")/common.sh"

run=("$ctb_report" balanco --empresa 1 --data-base 31/03/2026)

# The previous files of a folder, kept to compare with what a failed run left.
old_outputs() { # folder
  mkdir -p "$1"
  printf '%%PDF-1.4 previous report\n' >"$1/CTB004.pdf"
  printf '{"previous": true}\n' >"$1/CTB004.json"
  (cd "$1" && sha256sum CTB004.pdf CTB004.json) >"$scratch/previous.sha"
}
expect_unchanged() { # folder, what
  (cd "$1" && sha256sum -c --quiet "$scratch/previous.sha") || fail "$2: the previous files changed"
  local left
  left=$(cd "$1" && ls -A | grep -v -x -e CTB004.pdf -e CTB004.json || true)
  [ -z "$left" ] || fail "$2: temporary files left behind: $left"
}
expect_message() { # pattern, what
  told "$scratch/err" "$1" "$2: no message matching '$1'"
}

# How big the outputs are, to size the limits below between them.
expect_status 0 "${run[@]}" --json "$scratch/size.json" --pdf "$scratch/size.pdf"
json_kb=$(( ($(stat -c %s "$scratch/size.json") + 1023) / 1024 ))
pdf_kb=$(( ($(stat -c %s "$scratch/size.pdf") + 1023) / 1024 ))
[ "$pdf_kb" -gt $((json_kb + 4)) ] || fail "the PDF ($pdf_kb KiB) is too small for the size tests"

# 1. A device: /dev/full named directly and through a symbolic link.
ln -s /dev/full "$scratch/full.pdf"
for target in /dev/full "$scratch/full.pdf"; do
  expect_status 1 "${run[@]}" --pdf "$target"
  expect_message "not a regular file" "PDF to $target"
done
[ -L "$scratch/full.pdf" ] || fail "the link to /dev/full was replaced"

# 2. The file system fills up half way through the PDF: a small tmpfs, in a
#    mount namespace of the test's own where the system allows one (as root
#    a plain one: a user namespace could not reach the server's socket).
namespace=()
if unshare -m true 2>/dev/null; then namespace=(unshare -m)
elif unshare -rm true 2>/dev/null; then namespace=(unshare -rm); fi
if [ ${#namespace[@]} -gt 0 ]; then
  small=$scratch/small
  mkdir -p "$small"
  set +e
  "${namespace[@]}" bash -c '
    mount -t tmpfs -o size=$(( '"$json_kb"' * 1024 + 16384 )) tmpfs "$1" || exit 99
    shift
    mkdir "$0/out"
    printf "%%PDF-1.4 previous report\n" >"$0/out/CTB004.pdf"
    before=$(sha256sum <"$0/out/CTB004.pdf")
    "$@" --pdf "$0/out/CTB004.pdf" 2>"$0/err"; status=$?
    after=$(sha256sum <"$0/out/CTB004.pdf")
    echo "status=$status"; cat "$0/err"
    [ "$before" = "$after" ] || echo "CHANGED"
    ls -A "$0/out"
  ' "$small" "$small" "${run[@]}" >"$scratch/tmpfs.out" 2>&1
  set -e
  if grep -q '^status=99' "$scratch/tmpfs.out" || ! grep -q '^status=' "$scratch/tmpfs.out"; then
    echo "SKIP: no tmpfs in a mount namespace here: $(cat "$scratch/tmpfs.out")"
  else
    grep -q '^status=1$' "$scratch/tmpfs.out" || fail "full file system: $(cat "$scratch/tmpfs.out")"
    grep -q 'Could not write the file' "$scratch/tmpfs.out" || fail "full file system: no message: $(cat "$scratch/tmpfs.out")"
    ! grep -q CHANGED "$scratch/tmpfs.out" || fail "full file system: the previous PDF changed"
    [ "$(grep -c '^\.CTB004\|^CTB004' "$scratch/tmpfs.out")" -eq 1 ] || fail "full file system: files left: $(cat "$scratch/tmpfs.out")"
  fi
fi

# 3. Writes fail after N bytes (a file size limit, SIGXFSZ ignored so that
#    write() reports EFBIG): first the PDF alone, then the JSON and the PDF
#    of one run, the JSON fitting and the PDF not. Nothing may change.
limited() { (trap '' XFSZ; ulimit -f $((json_kb + 2)); exec "$@"); }
old_outputs "$scratch/limit"
expect_status 1 limited "${run[@]}" --pdf "$scratch/limit/CTB004.pdf"
expect_message "Could not write the file .*CTB004.pdf" "PDF over the size limit"
expect_unchanged "$scratch/limit" "PDF over the size limit"
expect_status 1 limited "${run[@]}" --json "$scratch/limit/CTB004.json" --pdf "$scratch/limit/CTB004.pdf"
expect_unchanged "$scratch/limit" "JSON and PDF, the PDF failing"
# ... and the same pair through a PDF that cannot even start.
expect_status 1 "${run[@]}" --json "$scratch/limit/CTB004.json" --pdf "$scratch/limit"
expect_unchanged "$scratch/limit" "JSON and a folder as the PDF"
# Both succeed: both replaced, with the usual permissions and no leftovers.
expect_status 0 "${run[@]}" --json "$scratch/limit/CTB004.json" --pdf "$scratch/limit/CTB004.pdf"
head -c 5 "$scratch/limit/CTB004.pdf" | grep -q '%PDF-' || fail "the new PDF is not a PDF"
grep -q '"relatorio":"CTB004"' "$scratch/limit/CTB004.json" || fail "the new JSON was not written"
[ "$(stat -c %a "$scratch/limit/CTB004.pdf")" = "$(stat -c %a "$scratch/limit/CTB004.json")" ] ||
  fail "the outputs got different permissions"
[ "$(ls -A "$scratch/limit" | wc -l)" -eq 2 ] || fail "files left beside the outputs: $(ls -A "$scratch/limit")"

# 4. Installation settings that cannot be used: the message names the file
#    and the entry, and no connection is tried (PGHOST names no server, so
#    a login would fail with a different message).
good_pw=$(sed -n 's/^role_password_file=//p' "$settings")
bad=$scratch/settings
mkdir -p "$bad"
: >"$bad/empty-password"
printf 'a\nb\n' >"$bad/two-lines"
cp "$good_pw" "$bad/shared-password"
chmod 600 "$bad/empty-password" "$bad/two-lines"
chmod 640 "$bad/shared-password"
printf '[database]\nserver=dbname=x\nrole_password_file=%s\n' "$bad/shared-password" >"$bad/shared-password.ini"
printf '[database]\nrole_password_file=%s\n' "$good_pw" >"$bad/no-server.ini"
printf '[database]\nserver=dbname=x\n' >"$bad/no-password-entry.ini"
printf '[database]\nserver=dbname=x\nrole_password_file=%s\n' "$bad/missing" >"$bad/missing-password.ini"
printf '[database]\nserver=dbname=x\nrole_password_file=%s\n' "$bad/empty-password" >"$bad/empty-password.ini"
printf '[database]\nserver=dbname=x\nrole_password_file=%s\n' "$bad/two-lines" >"$bad/two-lines.ini"
printf '[database\nserver=dbname=x\n' >"$bad/unparsable.ini"
mkdir "$bad/folder.ini"
while IFS='|' read -r file pattern; do
  set +e
  ZEPRA_SETTINGS=$bad/$file PGHOST=/nonexistent "${run[@]}" --json "$scratch/s.json" >"$scratch/out" 2>"$scratch/err"
  status=$?
  set -e
  [ "$status" -eq 1 ] || { cat "$scratch/err" >&2; fail "settings $file: exit $status, expected 1"; }
  expect_message "$pattern" "settings $file"
  ! grep -qi 'connect\|schema' "$scratch/err" || fail "settings $file: a connection was tried: $(cat "$scratch/err")"
  [ ! -e "$scratch/s.json" ] || fail "settings $file: a file was written"
done <<CASES
absent.ini|configuração \"$bad/absent.ini\" não existe
folder.ini|ler o arquivo de configuração \"$bad/folder.ini\"
unparsable.ini|\"$bad/unparsable.ini\" não está no formato INI
no-server.ini|Falta a entrada \[database\] server no arquivo de configuração \"$bad/no-server.ini\"
no-password-entry.ini|Falta a entrada \[database\] role_password_file
missing-password.ini|ler o arquivo da senha do papel \"$bad/missing\" (\[database\] role_password_file de \"$bad/missing-password.ini\")
empty-password.ini|senha do papel \"$bad/empty-password\" .* está vazio
two-lines.ini|senha do papel \"$bad/two-lines\" .* tem mais de uma linha
shared-password.ini|senha do papel \"$bad/shared-password\" .*chmod 600
CASES

# 5. A display that is not there is not used: the run stays offscreen.
expect_status 0 env -u QT_QPA_PLATFORM DISPLAY=:97 "${run[@]}" --json "$scratch/display.json"

# 6. A company code of a million or more prints whole in messages.
expect_status 1 "$ctb_report" balanco --empresa 1234567 --data-base 31/03/2026 --json "$scratch/big.json"
expect_message "company 1234567 " "big company code"
! grep -q 'e+0' "$scratch/err" || fail "the company code printed in exponent form"
echo "PASS failures"
