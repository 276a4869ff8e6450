#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <string>
#include <vector>

namespace zepra::test {
class TestDatabase;
}
namespace zepra::report {
struct DrillKey;
class Pipeline;
}

namespace zepra::reports::balance_sheet::test {

// One row of the balance sheet statement, every column as text: numbers as
// the database wrote them, "null" for null.
struct Row {
    QString codigoGrandeGrupo;
    QString descricaoGrandeGrupo;
    QString codigoGrupo;
    QString descricaoGrupo;
    QString origem;
    QString codigoSubgrupo;
    QString descricaoSubgrupo;
    QString detalhes1;
    QString detalhes2;
    QString saldo;
    QString saldoComputado;
    int rowcontrolCount = 0;
    int rowcontrolNum = 0;

    // "grupo|subgrupo|descricao_subgrupo|detalhes_1|saldo|saldo_computado",
    // amounts to the cent (see cents()).
    QString line() const;
};

// An amount to the cent as printed, without binary floating point:
// "1500" -> "1500.00", "-30.0100" -> "-30.01". Digits beyond the cent that
// are not zero are kept ("30.006"), so that a missing rounding shows.
QString cents(const QString& decimal);

// Runs the balance sheet statement on the test database for a company and a
// base date, and returns its rows in the order delivered. Fails the test
// (without throwing) when the rows break what every result must hold: the
// seven always-present lines once each, assets before liabilities, rows in
// group and number order, the numbers of a group 1..count, and
// saldo_computado equal to saldo on assets and to its negation on
// liabilities, and the documents behind every line adding up to its saldo.
// Database errors propagate as zepra::db::DbError. Runs on the
// database registered as "Data_Base" (see DatabaseTest).
std::vector<Row> runStatement(const QString& empresa, const QDate& dataBase);

// The key the balance sheet prints beside the amount of the pipeline's
// current line: the line's values as the report reads them.
report::DrillKey printedLineKey(const report::Pipeline& printed);

// The line() texts of the rows of the given groups, in statement order
// (standard strings, which test failures print readably).
std::vector<std::string> lines(const std::vector<Row>& rows, std::initializer_list<int> grupos);

} // namespace zepra::reports::balance_sheet::test
