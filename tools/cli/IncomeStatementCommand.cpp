#include "IncomeStatementCommand.h"

#include "CliSession.h"
#include "JsonRows.h"

#include "reports/income_statement/statements/IncomeStatementChain.h"

#include <cstdio>

namespace zepra::cli {

namespace {

QByteArray incomeStatementJson(income_statement::IncomeStatementChain& chain)
{
    auto firstRow = [](db::Query& q) -> QByteArray {
        q.first();
        return q.eof() ? QByteArray("null") : JsonText::row(q);
    };
    return "{\"relatorio\":\"CTB003\""
           ",\"familias\":" + JsonText::rows(chain.Qr_Relatorio()) +
           ",\"despesas\":" + JsonText::rows(chain.Qr_DespesaContabil()) +
           ",\"lucro_bruto_atualizado\":" + firstRow(chain.Qr_LucroBrutoAtualizado()) +
           ",\"lucro_liquido\":" + firstRow(chain.Qr_LucroLiquido()) + "}\n";
}

} // namespace

int runIncomeStatement(const CommandLine& args)
{
    income_statement::IncomeStatementRequest request;
    request.codigoEmpresa = args.company();
    request.dataInicial = args.date(QStringLiteral("de"));
    request.dataFinal = args.date(QStringLiteral("ate"));
    request.quebrarObjetoCusto = args.has(QStringLiteral("objeto-custo"));

    CliSession session(*request.codigoEmpresa);
    income_statement::IncomeStatementChain chain;
    if (chain.run(request) == income_statement::IncomeStatementChain::Outcome::NoData) {
        std::fprintf(stderr, "%s\n", qPrintable(income_statement::IncomeStatementChain::noDataMessage()));
        return NoData;
    }
    if (args.has(QStringLiteral("json")))
        writeFileAtomically(args.value(QStringLiteral("json")), incomeStatementJson(chain));
    return Ok;
}

} // namespace zepra::cli
