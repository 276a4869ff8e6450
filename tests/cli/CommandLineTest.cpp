// ctb-report's command line without a database (its texts as written, in
// Portuguese: no translation is installed here): options read against what
// each mode takes, the mode the options ask for, the batch's plan, and what
// its workers are handed.

#include "Command.h"
#include "Modes.h"
#include "Usage.h"
#include "batch/BatchPlan.h"

#include "platform/db/InstallationSettings.h"
#include "reports/catalog/ReportDescriptor.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace zepra;
using cli::Mode;

const reports::ReportDescriptor& report(const char* command, const char* view = "")
{
    return *reports::findReport(QLatin1String(command), QLatin1String(view));
}

QStringList words(const char* line)
{
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

struct Mistake {
    const char* command;
    const char* view;
    Mode mode;
    const char* line;
    const char* saying;
};

TEST(CommandLineOptions, AreReadAgainstWhatTheModeTakes)
{
    const reports::ReportArguments read = cli::parseOptions(
        words("--empresa 1 --de 01/03/2026 --ate 31/03/2026 --objeto-custo --pdf a.pdf"),
        cli::modeOptions(report("dre"), Mode::Single));
    EXPECT_EQ(read.value(QStringLiteral("empresa")), QStringLiteral("1"));
    EXPECT_EQ(read.value(QStringLiteral("pdf")), QStringLiteral("a.pdf"));
    EXPECT_TRUE(read.has(QStringLiteral("objeto-custo")));
    EXPECT_FALSE(read.has(QStringLiteral("json")));

    const Mistake mistakes[] = {
        {"dre", "", Mode::Single, "--empresa 1 --de 01/03/2026 --ate 31/03/2026 --de 01/03/2026", "informado duas vezes"},
        {"dre", "", Mode::Single, "--empresa 1 --de 01/03/2026 --ate 31/03/2026 --bogus", "opção desconhecida --bogus"},
        {"dre", "", Mode::Single, "--empresa 1 --de 01/03/2026 --ate", "--ate precisa de um valor"},
        {"dre", "", Mode::Single, "--empresa 1 --de 01/03/2026", "--ate é obrigatório"},
        {"dre", "", Mode::Single, "empresa 1", "argumento inesperado 'empresa'"},
        // The print-sql form is for one report; the comparison has none.
        {"dre", "comparativo", Mode::Single, "--empresa 1 --meses 01/2026-02/2026 --print-sql x", "opção desconhecida"},
        {"dre", "", Mode::Batch, "--empresa 1 --todas --meses 01/2026-02/2026 --saida d --pdf", "informe apenas um de --empresa"},
        {"dre", "", Mode::Batch, "--meses 01/2026-02/2026 --saida d --pdf", "informe apenas um de --empresa"},
        {"dre", "", Mode::Batch, "--todas --meses 01/2026-02/2026 --pdf", "--saida é obrigatório"},
        {"dre", "", Mode::Batch, "--todas --meses 01/2026-02/2026 --saida d --pdf x.pdf", "argumento inesperado"},
        {"balanco", "", Mode::Batch, "--todas --saida d --pdf", "informe apenas um de --datas"},
        {"balanco", "", Mode::Batch, "--todas --datas 31/01/2026 --fins-de-mes 01/2026-02/2026 --saida d --pdf",
         "informe apenas um de --datas"},
        {"dre", "comparativo", Mode::Part, "--empresa 1 --meses 01/2026-01/2026", "--parte é obrigatório"},
    };
    for (const Mistake& m : mistakes) {
        SCOPED_TRACE(m.line);
        try {
            (void)cli::parseOptions(words(m.line), cli::modeOptions(report(m.command, m.view), m.mode));
            ADD_FAILURE() << "accepted";
        } catch (const cli::UsageError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(m.saying))) << e.what();
        }
    }
}

TEST(CommandLineOptions, AMessageQuotesALongArgumentCut)
{
    const QString longArgument(10000, QLatin1Char('x'));
    for (const QStringList& line : {QStringList{longArgument}, QStringList{QStringLiteral("--") + longArgument}}) {
        try {
            (void)cli::parseOptions(line, cli::modeOptions(report("dre"), Mode::Single));
            ADD_FAILURE() << "accepted";
        } catch (const cli::UsageError& e) {
            EXPECT_LT(std::strlen(e.what()), 120u) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("xxx...")));
        }
    }
}

TEST(CommandLineOptions, JobsAreAWholeNumberFromOne)
{
    reports::ReportArguments args;
    EXPECT_EQ(cli::jobsOption(args), 1);
    args.set(QStringLiteral("jobs"), QStringLiteral("4"));
    EXPECT_EQ(cli::jobsOption(args), 4);
    for (const char* bad : {"0", "-2", "x", "1.5", ""}) {
        args.set(QStringLiteral("jobs"), QLatin1String(bad));
        EXPECT_THROW(cli::jobsOption(args), cli::UsageError) << bad;
    }
}

TEST(CommandLineModes, FollowFromTheOptionsOnlyAModeTakes)
{
    struct Case {
        const char* command;
        const char* view;
        const char* line;
        Mode mode;
    };
    const Case cases[] = {
        {"dre", "", "--empresa 1 --de 01/03/2026 --ate 31/03/2026 --pdf a.pdf", Mode::Single},
        {"dre", "", "--empresa 1,2 --meses 01/2026-03/2026 --saida d --pdf", Mode::Batch},
        {"dre", "", "--todas --meses 01/2026-03/2026", Mode::Batch},
        // --jobs alone is a batch's for the single statement, a run setting
        // of the comparison.
        {"dre", "", "--empresa 1 --de 01/03/2026 --ate 31/03/2026 --jobs 2", Mode::Batch},
        {"dre", "comparativo", "--empresa 1 --meses 01/2026-03/2026 --jobs 2", Mode::Single},
        {"dre", "comparativo", "--parte --empresa 1 --meses 01/2026-01/2026", Mode::Part},
        {"balanco", "", "--empresa 1 --data-base 31/03/2026", Mode::Single},
        {"balanco", "", "--empresa 1 --fins-de-mes 01/2026-03/2026 --saida d --json", Mode::Batch},
        // A part is only the comparison's.
        {"balanco", "", "--parte --empresa 1 --data-base 31/03/2026", Mode::Single},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(cli::modeOf(report(c.command, c.view), words(c.line)), c.mode);
    }
}

TEST(BatchPlans, HandEachWorkerARequestItsOwnParserAccepts)
{
    const reports::ReportDescriptor& dre = report("dre");
    const reports::ReportArguments args = cli::parseOptions(
        words("--empresa 2,101 --meses 12/2025-01/2026 --objeto-custo --saida /out --pdf --json"),
        cli::modeOptions(dre, Mode::Batch));
    const cli::BatchOutputs outputs(dre, args);
    const QList<cli::BatchTask> tasks = cli::batchPlan(dre, args.companies(), dre.periods(args), outputs);
    ASSERT_EQ(tasks.size(), 4);
    QStringList seen;
    for (const cli::BatchTask& task : tasks)
        seen << QStringLiteral("%1 %2").arg(cli::companyText(task.company), task.period);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("2 2025-12"), QStringLiteral("2 2026-01"),
                                 QStringLiteral("101 2025-12"), QStringLiteral("101 2026-01")}));

    // The worker's command line is a single report's, files named after the
    // company and the month, and reads back to the same request.
    const QStringList worker = tasks.at(3).arguments;
    EXPECT_EQ(worker.first(), QStringLiteral("dre"));
    EXPECT_EQ(cli::modeOf(dre, worker.mid(1)), Mode::Single);
    const reports::ReportArguments single = cli::parseOptions(worker.mid(1), cli::modeOptions(dre, Mode::Single));
    EXPECT_EQ(single.value(QStringLiteral("pdf")), QStringLiteral("/out/CTB003_101_2026-01.pdf"));
    EXPECT_EQ(single.value(QStringLiteral("json")), QStringLiteral("/out/CTB003_101_2026-01.json"));
    EXPECT_FALSE(single.has(QStringLiteral("xlsx")));
    const auto request = dre.request(single);
    EXPECT_EQ(request->company(), 101);
    EXPECT_EQ(request->arguments().toCommandLine(),
              words("--ate 31/01/2026 --de 01/01/2026 --empresa 101 --objeto-custo"));

    // Balance sheets at month ends, files named after the base date.
    const reports::ReportDescriptor& balanco = report("balanco");
    const reports::ReportArguments bargs = cli::parseOptions(
        words("--empresa 1 --fins-de-mes 02/2024-02/2024 --saida /out --xlsx --csv"),
        cli::modeOptions(balanco, Mode::Batch));
    const QList<cli::BatchTask> btasks =
        cli::batchPlan(balanco, bargs.companies(), balanco.periods(bargs), cli::BatchOutputs(balanco, bargs));
    ASSERT_EQ(btasks.size(), 1);
    EXPECT_EQ(btasks.first().arguments,
              words("balanco --data-base 29/02/2024 --empresa 1 --xlsx /out/CTB004_1_2024-02-29.xlsx "
                    "--csv /out/CTB004_1_2024-02-29.csv"));

    // A batch writes at least one format, and no psql script.
    const reports::ReportArguments none = cli::parseOptions(words("--todas --meses 01/2026-01/2026 --saida /out"),
                                                            cli::modeOptions(dre, Mode::Batch));
    EXPECT_THROW(cli::BatchOutputs(dre, none), cli::UsageError);
    EXPECT_THROW(cli::parseOptions(words("--todas --meses 01/2026-01/2026 --saida /out --print-sql"),
                                   cli::modeOptions(dre, Mode::Batch)),
                 cli::UsageError);
}

TEST(Usage, ListsEveryOptionOfEveryForm)
{
    // Help texts are wrapped: compared with their blanks collapsed.
    const QString usage = cli::usageText().simplified();
    for (const reports::ReportDescriptor* descriptor : reports::reportCatalog()) {
        for (const Mode mode : {Mode::Single, Mode::Batch, Mode::Part}) {
            if ((mode == Mode::Batch && !descriptor->batches())
                || (mode == Mode::Part && !descriptor->spreadsOverWorkers()))
                continue;
            for (const reports::OptionSpec& option : cli::modeOptions(*descriptor, mode)) {
                SCOPED_TRACE(option.name);
                EXPECT_TRUE(usage.contains(QLatin1String("--") + QLatin1String(option.name)));
                EXPECT_TRUE(usage.contains(QCoreApplication::translate("ReportOptions", option.help).simplified()));
            }
        }
    }
}

} // namespace

namespace {

// A settings file of the test's own, removed with it.
class SettingsFile {
public:
    explicit SettingsFile(const QByteArray& text)
    {
        m_dir.setAutoRemove(true);
        QFile file(path());
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            ADD_FAILURE() << "cannot write " << qPrintable(path());
    }
    QString path() const { return m_dir.filePath(QStringLiteral("zepra.ini")); }

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST(ReportServers, APasswordIsToldInEveryFormAServerTakes)
{
    const struct {
        const char* server;
        bool password;
    } cases[] = {
        {"host=standby1 port=5432 dbname=erp", false},
        {"zepra_standby", false},                                  // a service name
        {"host=standby1 passfile=/etc/zepra/pgpass dbname=erp", false},
        {"host=/tmp dbname='password of the day'", false},          // a quoted value, not a key
        {"host=standby1 password=secret", true},
        {"host=standby1 PASSWORD = 'a b'", true}, // not one libpq reads: its words tell
        {"host=standby1 password = 'a b'", true},
        {"postgresql://erp:secret@standby1/erp", true},
        {"postgresql://erp@standby1/erp?password=secret", true},
        {"postgresql://erp@standby1:5432/erp", false},
        {"host=standby1 password", true}, // not one libpq reads: its words tell
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::carriesPassword(QString::fromUtf8(c.server)), c.password) << c.server;
    // The command line refuses what the settings refuse.
    const reports::ReportArguments args =
        cli::parseOptions(words("--empresa 1 --data-base 31/03/2026 --json x --servidor postgresql://erp:secret@h/erp"),
                          cli::modeOptions(*reports::findReport(QStringLiteral("balanco"), {}), Mode::Single));
    EXPECT_THROW(cli::serverOption(args), cli::UsageError);
}

TEST(ReportServers, TheSettingsListIsReadInTheOrderOfItsNumbers)
{
    const SettingsFile listed("[database]\nserver=dbname=erp\nreport_servers_10=host=c,d port=5432,5433\n"
                              "report_servers_2=host=b\nreport_servers_1=host=a\nreport_servers_x=host=z\n"
                              "report_servers_3=\nreport_server=host=e,f\n");
    const db::InstallationSettings settings = db::InstallationSettings::loadChecked(listed.path());
    EXPECT_EQ(settings.reportServers, (QStringList{QStringLiteral("host=a"), QStringLiteral("host=b"),
                                                   QStringLiteral("host=c,d port=5432,5433")}));
    EXPECT_EQ(settings.reportServer, QStringLiteral("host=e,f"));

    for (const char* text : {"[database]\nserver=x\nreport_servers_1=host=a\nreport_servers_2=host=b password=s\n",
                             "[database]\nserver=x\nreport_server=postgresql://u:s@h/erp\n"}) {
        const SettingsFile withPassword(text);
        try {
            db::InstallationSettings::loadChecked(withPassword.path());
            ADD_FAILURE() << "accepted: " << text;
        } catch (const db::SettingsError& e) {
            EXPECT_TRUE(e.message().contains(QLatin1String("libpq"))) << qPrintable(e.message());
            EXPECT_FALSE(e.message().contains(QLatin1String("s@h")) || e.message().contains(QLatin1String("password=s")))
                << qPrintable(e.message());
        }
    }
}
