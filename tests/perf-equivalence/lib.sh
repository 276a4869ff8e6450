# Helpers of the equivalence test (sourced).

# The summary that a report's statement reads a tuned branch's document rows
# through ("with documentos as (<branch>) <summary>"): the file that turns
# them into the lines the branch's straightforward form gives.
branch_summary() { # root branch-file
  local statements=$1/src/reports
  case $(basename "$2") in
    lucro_bruto_*) echo "$statements/income_statement/statements/lucro_bruto_ramo.sql" ;;
    relatorio_*) echo "$statements/income_statement/statements/relatorio_ramo.sql" ;;
    *) echo "$statements/balance_sheet/statements/balanco_ramo.sql" ;;
  esac
}
