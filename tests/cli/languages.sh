#!/usr/bin/env bash
# ctb-report speaks the installation's language, else the environment's, and
# Portuguese when neither names English or Spanish: its usage text, its
# refusals and a batch's progress, with no text of another language.
source "$(dirname "$0")/common.sh"
# Settings that name no language: the environment decides.
sed '/^\[interface\]/,$d' "$settings" >"$scratch/no-language.ini"
export ZEPRA_SETTINGS=$scratch/no-language.ini

speaks() { # language, what, then the words it must show, then "--" and the words it must not
  local lang=$1 what=$2; shift 2
  local file=$scratch/$lang-$what.txt
  while [ "$#" -gt 0 ] && [ "$1" != -- ]; do
    told "$file" "$1" "$lang $what: no '$1'"
    shift
  done
  [ "$#" -gt 0 ] && shift
  for word in "$@"; do
    ! grep -qiw -- "$word" "$file" || { grep -iw -- "$word" "$file" >&2; fail "$lang $what: '$word' of another language"; }
  done
}

for lang in pt_BR.UTF-8 es_ES.UTF-8 en_US.UTF-8 C.UTF-8; do
  LANG=$lang "$ctb_report" --help >"$scratch/$lang-help.txt"
  set +e
  LANG=$lang "$ctb_report" dre --empresa 1 --de 31/02/2026 --ate 31/03/2026 --json "$scratch/x.json" \
    >/dev/null 2>"$scratch/$lang-refusal.txt"
  set -e
  LANG=$lang "$ctb_report" balanco --empresa 1 --datas 31/03/2026 --saida "$scratch/$lang-batch" --json \
    2>"$scratch/$lang-batch.txt"
done
for lang in pt_BR.UTF-8 C.UTF-8; do
  speaks $lang help "^uso:" "^opções:" "o demonstrativo do resultado de um período" "Códigos de saída" -- the of reports informe
  speaks $lang refusal "recebe uma data DD/MM/AAAA" -- takes admite
  speaks $lang batch "gravado em" "lote de 1 relatórios concluído" -- written escrito
done
speaks es_ES.UTF-8 help "^uso:" "^opciones:" "el estado de resultados de un período" "Códigos de salida" -- the of relatório
speaks es_ES.UTF-8 refusal "admite una fecha DD/MM/AAAA" -- takes recebe
speaks es_ES.UTF-8 batch "escrito en" "lote de 1 informes terminado" -- written gravado
speaks en_US.UTF-8 help "^usage:" "^options:" "the income statement of a period" "Exit status" -- relatório informe
speaks en_US.UTF-8 refusal "takes a date as DD/MM/AAAA" -- recebe admite
speaks en_US.UTF-8 batch "written in" "batch of 1 reports done" -- gravado escrito

# The installation's language comes before the environment's.
printf '\n[interface]\nlanguage=es\n' >>"$scratch/no-language.ini"
set +e
LANG=en_US.UTF-8 "$ctb_report" dre --empresa 1 --de 31/02/2026 --ate 31/03/2026 --json "$scratch/x.json" \
  >/dev/null 2>"$scratch/settings-refusal.txt"
set -e
grep -q "admite una fecha" "$scratch/settings-refusal.txt" || fail "the settings' language is not spoken"
echo "languages: ok"
