#pragma once

// Windows as a derived window of the library builds them, with a few
// controls below the toolbar and counters on the handlers they override.

#include "forms/base/C_Consult_Form5.h"
#include "forms/print/C_Print_Form5.h"

#include "platform/widgets/DataGrid.h"
#include "platform/widgets/GridView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

namespace zepra::test {

// The controls whose Enter behaviour differs, in tab order, each followed
// by a line edit so that "the next control" is always the same kind.
struct EnterControls {
    QLineEdit* edit;
    QComboBox* combo;
    QPlainTextEdit* memo;
    widgets::DataGrid* grid;
    widgets::GridView* gridView;
    QLineEdit* last;

    template <class Window>
    static EnterControls addTo(Window& window)
    {
        EnterControls c{new QLineEdit(&window),          new QComboBox(&window),
                        new QPlainTextEdit(&window),     new widgets::DataGrid(&window),
                        new widgets::GridView(&window),  new QLineEdit(&window)};
        c.combo->addItems({QStringLiteral("um"), QStringLiteral("dois")});
        int top = 45;
        for (QWidget* w : std::initializer_list<QWidget*>{c.edit, c.combo, c.memo, c.grid, c.gridView, c.last}) {
            w->setGeometry(10, top, 200, 22);
            top += 25;
        }
        c.memo->setFixedHeight(22);
        return c;
    }
};

class SingleWindow : public forms::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit SingleWindow(const QString& name = QStringLiteral("F_Teste"))
    {
        setObjectName(name);
        resize(400, 260);
        controls = EnterControls::addTo(*this);
    }
    EnterControls controls{};
};

// Overrides B_SairClick: Esc reaches this handler instead of closing.
class StayingWindow : public forms::TF_Single_Form5 {
    Q_OBJECT
public:
    void B_SairClick(QObject* Sender) override
    {
        ++sairClicks;
        lastSender = Sender;
    }
    int sairClicks = 0;
    QObject* lastSender = nullptr;
};

class ConsultWindow : public forms::TF_Consult_Form5 {
    Q_OBJECT
public:
    ConsultWindow()
    {
        setObjectName(QStringLiteral("F_Consulta"));
        resize(420, 260);
        edit->setGeometry(10, 45, 200, 22);
        grid->setGeometry(10, 75, 400, 150);
        bindTitleClick(grid);
    }
    QLineEdit* edit = new QLineEdit(this);
    widgets::DataGrid* grid = new widgets::DataGrid(this);
};

// A report window as the report windows are built: one handler bound to
// both buttons, telling print from preview by the sender.
class ReportWindow : public forms::TF_Print_Form5 {
    Q_OBJECT
public:
    ReportWindow()
    {
        setWindowTitle(QStringLiteral("Relatório de teste"));
        bindClick(B_Imprime, &TF_Print_Form5::B_VisualizaClick);
        controls = EnterControls::addTo(*this);
    }

    void B_VisualizaClick(QObject* Sender) override
    {
        TF_Print_Form5::B_VisualizaClick(Sender);
        ++runs;
        printed.push_back(Sender == B_Imprime);
        if (body)
            body();
    }

    // Counted with the other two: one guarded run at a time among all three.
    void B_ExportarClick(QObject* Sender) override
    {
        TF_Print_Form5::B_ExportarClick(Sender);
        ++runs;
        ++exports;
        if (body)
            body();
    }

    EnterControls controls{};
    int runs = 0;
    int exports = 0;
    std::vector<bool> printed;
    // What the handler does besides counting (a nested event loop, a throw).
    std::function<void()> body;
};

} // namespace zepra::test
