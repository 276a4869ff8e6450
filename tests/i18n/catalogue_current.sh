#!/usr/bin/env bash
# Every text the sources mark for translation is in i18n/ with an English and
# a Spanish translation, and nothing is left there that the sources no longer
# use: lupdate run over the sources into copies of the translation sources
# changes nothing. The sources are the library's (src/) and the host
# stand-in's (tools/host/), whose texts share the catalogue. (A text written
# without tr() is the window language tests' to catch.)
set -euo pipefail
source "${ZEPRA_SOURCE_DIR:?}/tests/support/skip.sh"
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
[ -x "$lupdate" ] || skip "lupdate is not installed (qt6-l10n-tools)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$ZEPRA_SOURCE_DIR"
for lang in en es; do
  cp "i18n/zepractb_$lang.ts" "$scratch/"
done
"$lupdate" -silent -locations none -no-obsolete src tools/cli tools/host -ts "$scratch/zepractb_en.ts" "$scratch/zepractb_es.ts" >/dev/null
status=0
for lang in en es; do
  if ! diff -u "i18n/zepractb_$lang.ts" "$scratch/zepractb_$lang.ts" >"$scratch/$lang.diff"; then
    echo "FAIL: i18n/zepractb_$lang.ts is not current with the sources (run scripts/translations):" >&2
    cat "$scratch/$lang.diff" >&2
    status=1
  fi
  if grep -q 'type="unfinished"' "i18n/zepractb_$lang.ts"; then
    echo "FAIL: i18n/zepractb_$lang.ts has entries without a translation" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "i18n: the catalogue holds every text of the sources, all translated"
exit "$status"
