#include "LibraryFixture.h"

#include "data/SessionQueries.h"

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
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

class ExibeFormularioTest : public test::LibraryFixture {
protected:
    void SetUp() override
    {
        test::LibraryFixture::SetUp();
        if (IsSkipped())
            return;
        library::dbSync(m_host);
    }
    void TearDown() override
    {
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
    QObject::connect(form, &QDialog::accepted, [&] { shown = form->wasShown; });
    library::ExibeFormulario(form, true);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(alive.isNull());
}

TEST_F(ExibeFormularioTest, ModalWithServerClockFarOffWarnsAndNeverShows)
{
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
    EXPECT_ANY_THROW(library::ExibeFormulario(form.get(), false));
    EXPECT_FALSE(form->isVisible());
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
    library::exitLibrary(); // empty references are skipped
}

} // namespace
