// The preview window, offscreen: production once per showing, navigation,
// the page box and its keys, zoom, menu shortcuts, printing from it.
#include "ModalDriver.h"
#include "Patience.h"
#include "ReportFixtures.h"

#include "forms/preview/NumEdit.h"
#include "forms/preview/U_Preview.h"
#include "platform/app/Application.h"
#include "platform/report/ReportViewer.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace zepra::report;
using namespace zepra::report::test;
using zepra::forms::TF_Preview;
using zepra::forms::TNumEdit;

namespace {

// A five-page report (230 lines of 50 a page) in a preview window that has
// just been shown; errors of the window's handlers are collected.
class PreviewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        zepra::app::Application::instance().setExceptionHandler(
            [this](const std::exception& e) { errors.append(QString::fromUtf8(e.what())); });
        addPageFrame(report);
        report.setPipeline(&data);
        // Every name is a figure a viewer may open.
        addField(report.addBand(BandKind::Detail, QStringLiteral("detail"), kLine), QStringLiteral("name"),
                 QStringLiteral("NAME"))
            .setDrillTarget({QStringLiteral("NAME"), {}});
        report.setBeforePrint([this](Report&) { ++generations; });
        preview.setReport(&report);
        preview.show();
        preview.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&preview, zepra::test::kPatienceMs));
    }

    void TearDown() override
    {
        preview.hide();
        zepra::app::Application::instance().setExceptionHandler({});
        QLocale::setDefault(QLocale::c());
    }

    ReportViewer& viewer() { return *preview.viewer(); }
    TNumEdit& box() { return *preview.pageBox(); }
    QToolButton* button(const QString& hint)
    {
        for (QToolButton* b : preview.findChildren<QToolButton*>()) {
            if (b->toolTip() == hint)
                return b;
        }
        ADD_FAILURE() << "no button " << hint.toStdString();
        return nullptr;
    }
    void typeInBox(const QString& text, Qt::Key finish = Qt::Key_Return)
    {
        box().setFocus();
        box().selectAll();
        QTest::keyClicks(&box(), text);
        QTest::keyClick(&box(), finish);
    }

    MemoryPipeline data = namedRows(230);
    Report report;
    TF_Preview preview;
    int generations = 0;
    QStringList errors;
};

TEST_F(PreviewFixture, ProducesTheReportOnceWhenThePageBoxFirstHasTheFocus)
{
    EXPECT_TRUE(box().hasFocus());
    EXPECT_EQ(generations, 1);
    EXPECT_TRUE(preview.executed());
    EXPECT_EQ(viewer().pageCount(), 5);
    EXPECT_EQ(viewer().absolutePageNo(), 1);
    EXPECT_DOUBLE_EQ(box().value(), 1);
    EXPECT_EQ(preview.statusLabel()->text(), viewer().statusText());
    EXPECT_FALSE(preview.statusLabel()->text().isEmpty());
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Visualização"));
    EXPECT_EQ(preview.zoomBox()->currentText(), QStringLiteral("Largura da Página"));
    EXPECT_EQ(viewer().zoomSetting(), ReportViewer::ZoomSetting::PageWidth);

    // Later focus changes produce nothing more.
    preview.zoomBox()->setFocus();
    box().setFocus();
    EXPECT_EQ(generations, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PreviewFixture, ShowingTheWindowAgainProducesTheReportAgain)
{
    preview.hide();
    preview.show();
    preview.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview, zepra::test::kPatienceMs));
    box().setFocus();
    EXPECT_EQ(generations, 2);
}

struct NavigationCase {
    const char* name;
    int from;
    const char* hint;
    int expected;
};

void PrintTo(const NavigationCase& c, std::ostream* os)
{
    *os << c.name;
}

class PreviewNavigation : public PreviewFixture, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(PreviewNavigation, ButtonsMoveAndStopAtTheEnds)
{
    const NavigationCase& c = GetParam();
    viewer().gotoPage(c.from);
    button(QString::fromUtf8(c.hint))->click();
    EXPECT_EQ(viewer().absolutePageNo(), c.expected);
    EXPECT_DOUBLE_EQ(box().value(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewNavigation,
    ::testing::Values(NavigationCase{"first_on_first", 1, "Primeira página", 1},
                      NavigationCase{"prior_on_first", 1, "Página anterior", 1},
                      NavigationCase{"next_on_last", 5, "Próxima página", 5},
                      NavigationCase{"last_on_last", 5, "Última página", 5},
                      NavigationCase{"first_from_middle", 3, "Primeira página", 1},
                      NavigationCase{"prior_from_middle", 3, "Página anterior", 2},
                      NavigationCase{"next_from_middle", 3, "Próxima página", 4},
                      NavigationCase{"last_from_middle", 3, "Última página", 5}),
    [](const ::testing::TestParamInfo<NavigationCase>& info) { return std::string(info.param.name); });

TEST_F(PreviewFixture, ThePageBoxGoesToTheTypedPage)
{
    typeInBox(QStringLiteral("3"));
    EXPECT_EQ(viewer().absolutePageNo(), 3);

    // 0 leaves the page on display and the box keeps what was typed.
    typeInBox(QStringLiteral("0"));
    EXPECT_EQ(viewer().absolutePageNo(), 3);
    EXPECT_DOUBLE_EQ(box().value(), 0);

    // Beyond the count: the last page.
    typeInBox(QStringLiteral("9"));
    EXPECT_EQ(viewer().absolutePageNo(), 5);

    // Leaving the box goes to its page too.
    box().setFocus();
    box().selectAll();
    QTest::keyClicks(&box(), QStringLiteral("2"));
    preview.zoomBox()->setFocus();
    EXPECT_EQ(viewer().absolutePageNo(), 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PreviewFixture, MinusTogglesTheSignAndANegativePageChangesNothing)
{
    typeInBox(QStringLiteral("4"));
    ASSERT_EQ(viewer().absolutePageNo(), 4);
    box().setFocus();
    box().setCursorPosition(1); // not wholly selected
    QTest::keyClick(&box(), '-');
    EXPECT_EQ(box().text(), QStringLiteral("-4"));
    QTest::keyClick(&box(), Qt::Key_Return);
    EXPECT_EQ(viewer().absolutePageNo(), 4);
    QTest::keyClick(&box(), '-');
    EXPECT_EQ(box().text(), QStringLiteral("4"));
}

TEST_F(PreviewFixture, LettersAndTheDecimalSeparatorAreRefusedInThePageBox)
{
    box().setFocus();
    box().setCursorPosition(box().text().size());
    QSignalSpy beeps(&box(), &TNumEdit::beeped);
    const QString before = box().text();
    for (const char key : {'a', 'Z', ',', '.'})
        QTest::keyClick(&box(), key);
    EXPECT_EQ(box().text(), before);
    EXPECT_EQ(beeps.count(), 4);
}

TEST_F(PreviewFixture, AValueBeyondTheIntegerRangeIsAConversionError)
{
    viewer().gotoPage(2);
    box().setFocus();
    box().setValue(99999999999.0);
    QTest::keyClick(&box(), Qt::Key_Return);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("99999999999"))) << errors.front().toStdString();
    EXPECT_EQ(viewer().absolutePageNo(), 2);
    EXPECT_TRUE(preview.isVisible());
}

TEST_F(PreviewFixture, ControlHomeAndEndChangePageHomeAndEndScroll)
{
    QScrollBar* vertical = viewer().verticalScrollBar();
    ASSERT_GT(vertical->maximum(), 0) << "the page must be taller than the view at page width";
    viewer().gotoPage(3);
    box().setFocus();

    QTest::keyClick(&box(), Qt::Key_End);
    EXPECT_EQ(viewer().absolutePageNo(), 3);
    EXPECT_EQ(vertical->value(), vertical->maximum());
    QTest::keyClick(&box(), Qt::Key_Home);
    EXPECT_EQ(viewer().absolutePageNo(), 3);
    EXPECT_EQ(vertical->value(), 0);

    // With Shift added, Ctrl+End scrolls as End does.
    QTest::keyClick(&box(), Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(viewer().absolutePageNo(), 3);
    EXPECT_EQ(vertical->value(), vertical->maximum());

    QTest::keyClick(&box(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(viewer().absolutePageNo(), 5);
    QTest::keyClick(&box(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(viewer().absolutePageNo(), 1);
    EXPECT_DOUBLE_EQ(box().value(), 1);
}

TEST_F(PreviewFixture, PageKeysScrollAndTurnPagesAtTheEdges)
{
    QScrollBar* vertical = viewer().verticalScrollBar();
    viewer().gotoPage(2);
    box().setFocus();
    ASSERT_EQ(vertical->value(), 0);

    QTest::keyClick(&box(), Qt::Key_PageUp); // at the top: the page before, at its bottom
    EXPECT_EQ(viewer().absolutePageNo(), 1);
    EXPECT_EQ(vertical->value(), vertical->maximum());

    QTest::keyClick(&box(), Qt::Key_PageDown); // at the bottom: the next page, at its top
    EXPECT_EQ(viewer().absolutePageNo(), 2);
    EXPECT_EQ(vertical->value(), 0);

    QTest::keyClick(&box(), Qt::Key_PageDown); // inside the page: ten steps down
    EXPECT_EQ(viewer().absolutePageNo(), 2);
    EXPECT_EQ(vertical->value(), std::min(vertical->maximum(), 10 * vertical->singleStep()));
    QTest::keyClick(&box(), Qt::Key_Down);
    QTest::keyClick(&box(), Qt::Key_Up);
    EXPECT_EQ(vertical->value(), std::min(vertical->maximum(), 10 * vertical->singleStep()));
}

TEST_F(PreviewFixture, ZoomChoicesApplyAndReturnTheFocusWithoutProducingAgain)
{
    QComboBox* zoom = preview.zoomBox();
    zoom->setFocus();
    zoom->setCurrentText(QStringLiteral("10%"));
    EXPECT_EQ(viewer().zoomSetting(), ReportViewer::ZoomSetting::Percentage);
    EXPECT_EQ(viewer().zoomPercentage(), 25);
    EXPECT_TRUE(box().hasFocus());

    zoom->setCurrentText(QStringLiteral("Página Inteira"));
    EXPECT_EQ(viewer().zoomSetting(), ReportViewer::ZoomSetting::WholePage);
    zoom->setCurrentText(QStringLiteral("150%"));
    EXPECT_EQ(viewer().zoomPercentage(), 150);
    zoom->setCurrentText(QStringLiteral("Largura da Página"));
    EXPECT_EQ(viewer().zoomSetting(), ReportViewer::ZoomSetting::PageWidth);

    EXPECT_EQ(generations, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PreviewFixture, MenuShortcutsMoveTheFocusAndEscapeCloses)
{
    ASSERT_TRUE(box().hasFocus());
    QTest::keyClick(&box(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(preview.zoomBox()->hasFocus());
    QTest::keyClick(preview.zoomBox(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(box().hasFocus());
    QTest::keyClick(&box(), Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
}

// A key goes where the focus is, as a user's key does.
void pressKey(QWidget& window, Qt::Key key)
{
    QWidget* target = QApplication::focusWidget();
    QTest::keyClick(target ? target : &window, key);
}

TEST_F(PreviewFixture, EscapeOnTheOpenZoomListClosesTheListAndNotThePreview)
{
    QComboBox* zoom = preview.zoomBox();
    QTest::keyClick(&box(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(zoom->hasFocus());
    zoom->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([zoom] { return zoom->view()->isVisible(); }, zepra::test::kPatienceMs));

    // The open list has the keyboard: Escape closes it and nothing else.
    // The key reaches the list's window as the window system delivers it.
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->windowHandle(), nullptr);
    QTest::keyClick(list->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([zoom] { return !zoom->view()->isVisible(); }, zepra::test::kPatienceMs));
    QCoreApplication::processEvents();
    EXPECT_TRUE(preview.isVisible()) << "Escape on the open list closed the preview";

    // With the list closed, Escape closes the preview as ever.
    pressKey(preview, Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PreviewFixture, EnterOpensTheFigureSelectedWithTheMouse)
{
    QList<DrillKey> opened;
    preview.setFigureOpener([&](QWidget*, const DrillKey& key) { opened << key; });
    ASSERT_TRUE(preview.hintLabel()->isVisible());
    const DrawItem* figure = viewer().pages().pages.front().find(QStringLiteral("name"));
    ASSERT_TRUE(figure && figure->drill);
    const QPoint at = viewer().viewportPosition(figure->bounds().center()).toPoint();

    // A click selects the figure; the keyboard stays wherever it was, and
    // Enter, as the status bar says, opens it.
    for (QWidget* focus : {static_cast<QWidget*>(&box()), static_cast<QWidget*>(preview.zoomBox())}) {
        SCOPED_TRACE(focus->metaObject()->className());
        opened.clear();
        focus->setFocus();
        QTest::mouseClick(viewer().viewport(), Qt::LeftButton, {}, at);
        ASSERT_EQ(viewer().selectedFigure(), figure);
        pressKey(preview, Qt::Key_Return);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.front(), *figure->drill);
        EXPECT_TRUE(preview.isVisible());
    }

    // Without a selected figure Enter opens nothing.
    QTest::mouseClick(viewer().viewport(), Qt::LeftButton, {}, QPoint(1, 1));
    ASSERT_EQ(viewer().selectedFigure(), nullptr);
    opened.clear();
    box().setFocus();
    pressKey(preview, Qt::Key_Return);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PreviewFixture, PrintingFromThePreviewRegeneratesForThePrinterAndReturnsToTheScreen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    report.device().showPrintDialog = false;
    report.device().printToFileName = dir.filePath(QStringLiteral("printed.pdf"));
    report.setDeviceType(DeviceType::Screen);

    QTest::keyClick(&box(), Qt::Key_P, Qt::ControlModifier);

    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(generations, 2);
    EXPECT_GT(QFileInfo(report.device().printToFileName).size(), 1000);
    EXPECT_EQ(report.deviceType(), DeviceType::Screen);
    EXPECT_EQ(viewer().pageCount(), 5);
}

TEST(PreviewExecute, RunsModallyUntilClosedAndIsKnownAsF_PreviewMeanwhile)
{
    Report report;
    addPageFrame(report);
    TF_Preview preview;
    QPointer<TF_Preview> seen;
    bool maximised = false;
    zepra::test::whenModal<TF_Preview>([&](TF_Preview* shown) {
        seen = zepra::forms::F_Preview;
        maximised = shown->windowState().testFlag(Qt::WindowMaximized);
        shown->findChild<QToolButton*>(QStringLiteral("B_Sair"))->click();
    });
    preview.Execute(report);
    EXPECT_EQ(seen, &preview);
    EXPECT_TRUE(maximised);
    EXPECT_TRUE(zepra::forms::F_Preview.isNull());
    EXPECT_EQ(preview.viewer()->report(), nullptr);
}

} // namespace
