// Enter, Esc and the window bookkeeping of the base windows and of the
// report-parameter window.
#include "FormsTestSupport.h"
#include "TestWindows.h"

#include "forms/base/C_Form5.h"

#include "platform/db/Query.h"

#include <QSignalSpy>

#include <memory>

using namespace zepra;
using test::EnterControls;

namespace {

// Counts the Enter presses that reach a control.
class EnterCounter : public QObject {
public:
    // Starts counting as soon as it is built; it is declared after the window, so it is destroyed
    // first.
    explicit EnterCounter(QWidget* control) { control->installEventFilter(this); }
    int count = 0;

protected:
    // Returns false so counting never changes where the key goes; a press stopped before it
    // reaches the control's filters leaves the count at zero.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                ++count;
        }
        return false;
    }
};

enum class WindowKind { Single, Report };

// A shown, active window of that kind with the test controls.
struct EnterWindow {
    std::unique_ptr<forms::Form> window;
    EnterControls controls{};

    // Creates the window type for the kind, shows it and waits until it is active.
    explicit EnterWindow(WindowKind kind)
    {
        if (kind == WindowKind::Single) {
            auto w = forms::Form::create<test::SingleWindow>();
            // The controls are copied while the derived pointer is still valid, before it is moved
            // into the base pointer.
            controls = w->controls;
            window = std::move(w);
        } else {
            auto w = forms::Form::create<test::ReportWindow>();
            controls = w->controls;
            window = std::move(w);
        }
        // EXPECT rather than ASSERT, since ASSERT cannot return from a constructor.
        EXPECT_TRUE(test::showActive(*window));
    }
};

TEST(EnterKey, MovesOnAndIsConsumedExceptWhereTheControlNeedsIt)
{
    struct Case {
        const char* name;
        WindowKind kind;
        std::function<QWidget*(const EnterControls&)> control;
        std::function<QWidget*(const EnterControls&)> focusAfter;
        // Whether the Enter press reaches the control's own filter.
        bool controlReceivesEnter;
    };
    const auto edit = [](const EnterControls& c) -> QWidget* { return c.edit; };
    const auto combo = [](const EnterControls& c) -> QWidget* { return c.combo; };
    const auto memo = [](const EnterControls& c) -> QWidget* { return c.memo; };
    const auto gridView = [](const EnterControls& c) -> QWidget* { return c.gridView; };
    const auto last = [](const EnterControls& c) -> QWidget* { return c.last; };
    // Edit and combo box pass focus on and consume Enter; the memo and a single window's grid view
    // keep focus and receive it; a report window's grid view passes focus to the last control.
    const Case cases[] = {
        {"edit in a single window", WindowKind::Single, edit, combo, false},
        {"combo box in a single window", WindowKind::Single, combo, memo, false},
        {"memo in a single window", WindowKind::Single, memo, memo, true},
        {"grid view in a single window", WindowKind::Single, gridView, gridView, true},
        {"edit in a report window", WindowKind::Report, edit, combo, false},
        {"combo box in a report window", WindowKind::Report, combo, memo, false},
        {"memo in a report window", WindowKind::Report, memo, memo, true},
        // The report windows do not set the grid views aside.
        {"grid view in a report window", WindowKind::Report, gridView, last, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterWindow w(c.kind);
        QWidget* control = c.control(w.controls);
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        EnterCounter received(control);
        // The edit never emits returnPressed, not even when it is the control that had focus.
        QSignalSpy returnPressed(w.controls.edit, &QLineEdit::returnPressed);

        QTest::keyClick(control, Qt::Key_Return);

        EXPECT_EQ(QApplication::focusWidget(), c.focusAfter(w.controls));
        EXPECT_EQ(received.count, c.controlReceivesEnter ? 1 : 0);
        EXPECT_EQ(returnPressed.count(), 0);
        // The memo received Enter as input and inserted a line break.
        if (control == w.controls.memo) {
            EXPECT_TRUE(w.controls.memo->toPlainText().contains(QLatin1Char('\n')));
        }
    }
}

TEST(EnterKey, OtherKeysReachTheControlUntouched)
{
    EnterWindow w(WindowKind::Report);
    w.controls.edit->setFocus();
    // Ordinary keys are typed into the edit, and focus stays there.
    QTest::keyClicks(w.controls.edit, QStringLiteral("abc"));
    EXPECT_EQ(w.controls.edit->text(), QStringLiteral("abc"));
    EXPECT_EQ(QApplication::focusWidget(), w.controls.edit);
}

class EnterInADataGrid : public test::DataBaseTest {};

TEST_F(EnterInADataGrid, StepsTheSelectedColumnAndWrapsFromTheLastToTheFirst)
{
    db::Query query;
    // Two rows of three columns, so the selected column runs 0 to 2.
    query.setSql(QStringLiteral("select 1 as a, 2 as b, 3 as c union all select 4, 5, 6"));
    query.open();
    for (const WindowKind kind : {WindowKind::Single, WindowKind::Report}) {
        SCOPED_TRACE(kind == WindowKind::Single ? "single window" : "report window");
        EnterWindow w(kind);
        widgets::DataGrid* grid = w.controls.grid;
        grid->setQuery(&query);
        grid->setFocus();
        EnterCounter received(grid);

        std::vector<int> columns;
        // Starting on column 0, four presses give 1, 2, then a wrap to 0, then 1.
        for (int press = 0; press < 4; ++press) {
            QTest::keyClick(grid, Qt::Key_Return);
            columns.push_back(grid->selectedIndex());
        }
        EXPECT_EQ(columns, (std::vector<int>{1, 2, 0, 1}));
        EXPECT_EQ(grid->currentIndex().column(), 1); // the cell follows the selected column
        EXPECT_EQ(QApplication::focusWidget(), grid);
        EXPECT_EQ(received.count, 4); // the grid gets every Enter as well
    }
}

TEST(EscapeKey, ClosesASingleWindowThroughItsExitButton)
{
    std::unique_ptr<test::SingleWindow> plain(forms::Form::create<test::SingleWindow>());
    ASSERT_TRUE(test::showActive(*plain));
    plain->controls.edit->setFocus();
    QTest::keyClick(plain->controls.edit, Qt::Key_Escape);
    EXPECT_FALSE(plain->isVisible());

    // A window that overrides B_SairClick decides for itself.
    std::unique_ptr<test::StayingWindow> staying(forms::Form::create<test::StayingWindow>());
    ASSERT_TRUE(test::showActive(*staying));
    // Escape sent to the window runs the overridden B_Sair handler, which keeps the window open.
    QTest::keyClick(staying.get(), Qt::Key_Escape);
    EXPECT_EQ(staying->sairClicks, 1);
    // The handler sees B_Sair as the sender, as if the button had been clicked.
    EXPECT_EQ(staying->lastSender, staying->B_Sair);
    EXPECT_TRUE(staying->isVisible());
    // A real click reaches the same handler.
    staying->B_Sair->click();
    EXPECT_EQ(staying->sairClicks, 2);
}

TEST(EscapeKey, DoesNotCloseAReportWindow)
{
    std::unique_ptr<test::ReportWindow> window(forms::Form::create<test::ReportWindow>());
    ASSERT_TRUE(test::showActive(*window));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    // The exit button still closes a report window.
    window->B_Sair->click();
    EXPECT_FALSE(window->isVisible());
}

TEST(SingleWindow, RecordsTheLastShownNameUntilAnyIsDestroyed)
{
    auto first = std::unique_ptr<test::SingleWindow>(forms::Form::create<test::SingleWindow>(QStringLiteral("F_Primeira")));
    auto second = std::unique_ptr<test::SingleWindow>(forms::Form::create<test::SingleWindow>(QStringLiteral("F_Segunda")));
    // Creating a single window sets the flag before any window is shown.
    EXPECT_TRUE(forms::singleWindowCreated());

    first->show();
    EXPECT_EQ(forms::currentWindowName(), QStringLiteral("F_Primeira"));
    second->show();
    EXPECT_EQ(forms::currentWindowName(), QStringLiteral("F_Segunda"));
    // The name is emptied whichever window goes.
    first.reset();
    // Destroying either window empties the name, even though the second is still shown.
    EXPECT_EQ(forms::currentWindowName(), QString());
    second->hide();
    // Showing a window again records its name again.
    second->show();
    EXPECT_EQ(forms::currentWindowName(), QStringLiteral("F_Segunda"));
}

TEST(ConsultWindow, SearchButtonCommitsTheFocusedEdit)
{
    std::unique_ptr<test::ConsultWindow> window(forms::Form::create<test::ConsultWindow>());
    ASSERT_TRUE(test::showActive(*window));
    window->edit->setFocus();
    QTest::keyClicks(window->edit, QStringLiteral("123"));
    // The spy starts after typing, so only the commit made by the search button is counted.
    QSignalSpy committed(window->edit, &QLineEdit::editingFinished);

    // The click takes focus from the edit, which commits its text exactly once.
    window->B_Localiza->click();

    EXPECT_EQ(committed.count(), 1);
    EXPECT_FALSE(window->edit->hasFocus());
}

TEST(ConsultWindow, ToolbarShowsSearchDetailAndPrintButNotChart)
{
    std::unique_ptr<test::ConsultWindow> window(forms::Form::create<test::ConsultWindow>());
    window->show();
    QStringList shown;
    for (auto* button : window->ToolBar1->findChildren<forms::SpeedButton*>()) {
        // Only buttons shown in the shown window count.
        if (button->isVisible())
            shown << button->text();
    }
    EXPECT_EQ(shown, (QStringList{QStringLiteral("&Sair"), QStringLiteral("&Localizar"),
                                  QStringLiteral("&Detalhes"), QStringLiteral("&Imprime")}));
    // The exit button's hint is checked as well.
    EXPECT_EQ(window->B_Sair->hint(), QStringLiteral("Fechar a janela"));
}

} // namespace
