#pragma once

#include <QDialog>
#include <QPointer>

#include <functional>

class QAction;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;

namespace zepra::report {
class Report;
class ReportViewer;
struct DrillKey;
} // namespace zepra::report

namespace zepra::forms {

class TNumEdit;

// The window in which every report of the library is looked at before it is
// printed: the report's pages in the viewer, page navigation, a page box, a
// zoom choice, print and close, with a context menu and shortcuts.
//
// The report is produced when the page box first takes the focus after the
// window is shown, which happens as it opens: once per showing.
class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Shows the report modally, maximised; returns when the window closes.
    // The report stays the caller's. F_Preview refers to the window while
    // it runs.
    void Execute(report::Report& report);

    // Attaches a report without running the window (Execute does this).
    void setReport(report::Report* report);
    bool executed() const { return Executed; }

    report::ReportViewer* viewer() const { return ppViewer1; }
    TNumEdit* pageBox() const { return NumEdit1; }
    QComboBox* zoomBox() const { return AdrockComboBox1; }
    QLabel* statusLabel() const { return L_Status; }
    QLabel* hintLabel() const { return L_Dica; }

    // Opens the rows behind a printed figure (see report::DrillKey), with the
    // preview as the parent of what it shows. Set before Execute: the
    // figures become openable by a double-click, or by Enter once one is
    // selected, and the status line says so. An empty opener turns it off.
    using FigureOpener = std::function<void(QWidget* parent, const report::DrillKey& key)>;
    void setFigureOpener(FigureOpener opener);

protected:
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter that no control took opens the selected figure; Escape that
    // closed the zoom list goes no further.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Escape while the zoom list is open, or as it closes, is the list's.
    bool zoomListHasTheKey();

    void buildToolBar();
    void buildMenu();
    QToolButton* speedButton(const QString& hint, int glyph);

    void FormShow();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void NumEdit1Enter();
    void NumEdit1Exit();
    void NumEdit1KeyDown(QKeyEvent* event);
    void ppViewer1PageChange(int absolutePageNo);
    void ppViewer1StatusChange(const QString& text);
    void ppViewer1FigureActivated(const report::DrillKey& key);
    void AdrockComboBox1Change();
    void B_ImprimeClick();
    void B_SairClick();
    void Imprime1Click();
    void Irparapgina1Click();
    void Zoom1Click();
    void Sair1Click();

    QWidget* ToolBar1 = nullptr;
    QToolButton* B_Sair = nullptr;
    QToolButton* B_Imprime = nullptr;
    QFrame* ToolButton7 = nullptr;
    QWidget* Panel4 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    TNumEdit* NumEdit1 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* AdrockComboBox1 = nullptr;
    report::ReportViewer* ppViewer1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* L_Status = nullptr;
    QLabel* L_Dica = nullptr;
    FigureOpener m_figureOpener;
    QMenu* PopupMenu1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Irparapgina1 = nullptr;
    QAction* Zoom1 = nullptr;
    QAction* Sair1 = nullptr;

    // The report has been produced into the viewer since the window was
    // last shown.
    bool Executed = false;
    QWidget* m_zoomList = nullptr; // the zoom list's popup
    bool m_zoomListClosing = false; // closed by the key being handled now
};

// The preview window while one runs.
extern QPointer<TF_Preview> F_Preview;

} // namespace zepra::forms
