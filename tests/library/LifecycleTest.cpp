/*
 * Covers the server clock check and library::ExibeFormulario, which shows a form modally or not
 * and, when modal, first compares the server's clock with the workstation's. The fixture syncs
 * with the host before each test and swaps the workstation clock for one shifted by a set number
 * of seconds, restoring it afterwards. The last tests check that exitLibrary destroys the six
 * global instances in creation order, nulls their pointers and leaves the host's connection open.
 */
#include "LibraryFixture.h"

#include "data/SessionQueries.h"
#include "errors/U_Erro.h"
#include "lookup/U_PesquisaGlobal.h"
#include "lookup/U_PesquisaGlobal2.h"
#include "lookup/U_PesquisaGlobal5.h"
#include "lookup/U_PesquisaGlobal5Report.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

using namespace zepra;

namespace {

TEST(ClockCheck, ThreeHoursEitherWayIsTheLimit)
{
    const QDateTime server(QDate(2026, 3, 10), QTime(12, 0, 0));
    struct Case {
        const char* name;
        qint64 workstationOffsetSecs;
        bool agrees;
    };
    // The limit is inclusive: 10800 seconds either way agrees, and 10801 does not.
    const Case cases[] = {
        {"same time", 0, true},
        {"exactly 3 h behind", -3 * 3600, true},
        {"exactly 3 h ahead", 3 * 3600, true},
        {"3 h 1 s behind", -3 * 3600 - 1, false},
        {"3 h 1 s ahead", 3 * 3600 + 1, false},
        {"days off", 5 * 86400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(library::serverClockAgrees(server, server.addSecs(c.workstationOffsetSecs)),
                  c.agrees);
    }
}

// A form that remembers whether it was ever shown.
class ProbeForm : public QDialog {
public:
    bool wasShown = false;

protected:
    void showEvent(QShowEvent* e) override
    {
        wasShown = true;
        QDialog::showEvent(e);
        // Accepting on the next event-loop turn ends the modal run without a user.
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

class ExibeFormularioTest : public test::LibraryFixture {
protected:
    void SetUp() override
    {
        test::LibraryFixture::SetUp();
        // When the fixture skipped the test for want of a server, there is no host to sync with.
        if (IsSkipped())
            return;
        library::dbSync(m_host);
    }
    void TearDown() override
    {
        // Restoring the default clock keeps the shift out of later tests.
        library::setWorkstationClock({});
        test::LibraryFixture::TearDown();
    }
    void workstationOffBy(qint64 secs)
    {
        library::setWorkstationClock(
            [secs] { return QDateTime::currentDateTime().addSecs(secs); });
    }
};

TEST_F(ExibeFormularioTest, ModalShowsTheFormAndDestroysIt)
{
    workstationOffBy(3600); // within the tolerance
    auto* form = new ProbeForm;
    QPointer<QDialog> alive(form);
    bool shown = false;
    // The flag is read on accept, because the form is destroyed before ExibeFormulario returns.
    QObject::connect(form, &QDialog::accepted, [&] { shown = form->wasShown; });
    library::ExibeFormulario(form, true);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(ExibeFormularioTest, ModalWithServerClockFarOffWarnsAndNeverShows)
{
    // Five hours is beyond the three-hour limit, so the warning shows and the form is still
    // destroyed unshown.
    workstationOffBy(-5 * 3600);
    auto* form = new ProbeForm;
    QPointer<QDialog> alive(form);
    bool formEverShown = false;
    QObject::connect(form, &QDialog::accepted, [&] { formEverShown = true; });
    QString message;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    library::ExibeFormulario(form, true);
    EXPECT_EQ(message, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    EXPECT_FALSE(formEverShown);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(ExibeFormularioTest, NonModalNeverChecksTheClock)
{
    // Ten days off would fail the check, yet a non-modal form shows, stays alive and is left to
    // the test to delete.
    workstationOffBy(10 * 86400);
    auto* form = new QDialog;
    QPointer<QDialog> alive(form);
    library::ExibeFormulario(form, false);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(QApplication::activeModalWidget());
    delete form;
}

TEST_F(ExibeFormularioTest, ServerClockFailureLeavesTheEntryBeforeShowing)
{
    library::exitLibrary(); // no data module: no connection at all
    auto form = std::make_unique<QDialog>();
    // Without the data module the call throws before the form becomes visible.
    EXPECT_ANY_THROW(library::ExibeFormulario(form.get(), false));
    EXPECT_FALSE(form->isVisible());
    // Loading again leaves the library as the fixture's TearDown expects it.
    library::loadLibrary();
}

TEST_F(ExibeFormularioTest, LibExitClearsTheReferencesAndKeepsTheHostConnection)
{
    ASSERT_NE(data::DataModule_Library, nullptr);
    QPointer<QObject> module(data::DataModule_Library);
    library::exitLibrary();
    EXPECT_EQ(data::DataModule_Library, nullptr);
    EXPECT_TRUE(module.isNull());
    EXPECT_EQ(test::scalarOn(m_host, QStringLiteral("select 1")), QStringLiteral("1"));
    // A second exitLibrary finds the pointers null and must skip them.
    library::exitLibrary(); // empty references are skipped
}

TEST_F(ExibeFormularioTest, LibExitDestroysTheSixInstancesInCreationOrder)
{
    const std::vector<std::pair<const char*, QObject*>> instances = {
        {"F_PesquisaGlobal", lookup::F_PesquisaGlobal},
        {"F_PesquisaGlobal2", lookup::F_PesquisaGlobal2},
        {"F_PesquisaGlobal5", lookup::F_PesquisaGlobal5},
        {"F_PesquisaGlobal5Report", lookup::F_PesquisaGlobal5Report},
        {"F_Erro", errors::F_Erro},
        {"DataModule_Library", data::DataModule_Library},
    };
    std::vector<std::string> destroyed;
    for (const auto& [name, object] : instances) {
        ASSERT_NE(object, nullptr) << name;
        // After load, none of the six instances may be a visible widget.
        EXPECT_FALSE(qobject_cast<QWidget*>(object) && static_cast<QWidget*>(object)->isVisible())
            << name << " is visible after load";
        QObject::connect(object, &QObject::destroyed, [&destroyed, n = name] { destroyed.push_back(n); });
    }
    library::exitLibrary();
    std::vector<std::string> expected;
    for (const auto& entry : instances)
        expected.push_back(entry.first);
    EXPECT_EQ(destroyed, expected);
    EXPECT_EQ(lookup::F_PesquisaGlobal, nullptr);
    EXPECT_EQ(errors::F_Erro, nullptr);
}

} // namespace
