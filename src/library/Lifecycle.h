#pragma once

#include <QDateTime>

#include <functional>

class QDialog;
struct pg_conn;

namespace zepra::library {

// What happens when the host loads the library: the library-wide instances,
// in their order, owned by the application object; then the short date
// format. No connection is opened.
void loadLibrary();

// LibExit: destroys the library-wide instances in their creation order.
// Report windows shown without waiting stay until the library unloads.
void exitLibrary();

// Unload: the application object and everything it still owns go.
void unloadLibrary();

// DBSync: adopts the host's session (see the steps in the implementation).
void dbSync(pg_conn* hostConnection);

enum class Report { IncomeStatement, BalanceSheet };

// A report entry: a new window of that report, owned by the application
// object and named by its reference, shown through ExibeFormulario.
void openReport(Report report, bool modal);

// The common path of both report entries: reads the server clock first;
// without waiting, shows the form and returns; modally, refuses to show it
// when the server clock is more than three hours away from the workstation's,
// and destroys the form in either case.
void ExibeFormulario(QDialog* form, bool modal);

// The clock check of the modal path: the server may be at most three hours
// (0.125 day) ahead of or behind the workstation.
bool serverClockAgrees(const QDateTime& server, const QDateTime& workstation);

// The workstation clock ExibeFormulario compares with; tests replace it.
using Clock = std::function<QDateTime()>;
void setWorkstationClock(Clock clock);

// The library-wide short date format.
QString shortDateFormat();

} // namespace zepra::library
