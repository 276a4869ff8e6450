/*
 * Builds the host's window: one row per report, with a label and buttons that call the library's
 * entry point modally or not, plus buttons to hand the session over again and to quit. Every
 * entry-point call and the hand-over go through call. call catches any exception, writes it to
 * standard error and shows a critical box with the failure's text as details, so the window stays
 * usable. Texts are set in retranslateUi and set again on each language change.
 */
#include "HostWindow.h"

#include "HostSession.h"
#include "LibraryHandle.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <exception>

HostWindow::HostWindow(HostSession& session, LibraryHandle& library, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_library(library)
{
    // The object names stay fixed while the visible texts change with the language.
    setObjectName(QStringLiteral("HostWindow"));
    // Constructing the layout with this as parent installs it as the window's layout, which
    // addButton later finds through layout().
    auto* layout = new QGridLayout(this);
    m_incomeStatement = new QLabel(this);
    m_balanceSheet = new QLabel(this);
    layout->addWidget(m_incomeStatement, 0, 0);
    layout->addWidget(m_balanceSheet, 1, 0);

    // The four buttons differ only in the second argument, 1 behind each Modal button and 0 behind
    // each modeless one; the first argument is 0 in all four.
    m_incomeStatementModal =
        addButton("IncomeStatementModal", 0, 1, [this] { m_library.Ex_F_RDemonstrativoResultadoExercicio(0, 1); });
    m_incomeStatementModeless =
        addButton("IncomeStatementModeless", 0, 2, [this] { m_library.Ex_F_RDemonstrativoResultadoExercicio(0, 0); });
    m_balanceSheetModal =
        addButton("BalanceSheetModal", 1, 1, [this] { m_library.Ex_F_RBalancoPatrimonialFinanceiro(0, 1); });
    m_balanceSheetModeless =
        addButton("BalanceSheetModeless", 1, 2, [this] { m_library.Ex_F_RBalancoPatrimonialFinanceiro(0, 0); });
    m_syncAgain = new QPushButton(this);
    m_syncAgain->setObjectName(QStringLiteral("SyncAgain"));
    // syncSession's result is dropped here, because call has already shown any failure to the
    // user.
    connect(m_syncAgain, &QPushButton::clicked, this, [this] { syncSession(); });
    layout->addWidget(m_syncAgain, 2, 1);
    m_exit = new QPushButton(this);
    m_exit->setObjectName(QStringLiteral("Exit"));
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(m_exit, 2, 2);
    // Texts are set only once every widget exists, because retranslateUi touches all of them.
    retranslateUi();
}

void HostWindow::retranslateUi()
{
    setWindowTitle(tr("Zepra ERP — Contabilidade"));
    m_incomeStatement->setText(tr("Demonstrativo do Resultado do Exercício (CTB003)"));
    m_balanceSheet->setText(tr("Balanço Patrimonial (Financeiro) (CTB004)"));
    for (QPushButton* modal : {m_incomeStatementModal, m_balanceSheetModal})
        modal->setText(tr("Modal"));
    for (QPushButton* modeless : {m_incomeStatementModeless, m_balanceSheetModeless})
        modeless->setText(tr("Não modal"));
    m_syncAgain->setText(tr("DBSync novamente"));
    m_exit->setText(tr("Sair"));
}

void HostWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The base handler runs first; a LanguageChange then sets every text again.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

QPushButton* HostWindow::addButton(const char* name, int row, int column, std::function<void()> entry)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    connect(button, &QPushButton::clicked, this,
            [this, entry = std::move(entry)] { call(entry, [] { return tr("O relatório não pôde ser aberto."); }); });
    // The static_cast relies on the constructor's QGridLayout still being this widget's layout.
    static_cast<QGridLayout*>(layout())->addWidget(button, row, column);
    return button;
}

bool HostWindow::syncSession()
{
    const bool ok = call(
        [this] {
            // A session that never logged in or that the server has ended
            // has no rows to hand over: the library is handed it all the
            // same, and its error dialog tells the user, in the user's
            // language, what became of the connection. The host may learn
            // that the server ended it only from the rows' failure.
            if (m_session.open()) {
                try {
                    m_session.writeHandOver();
                } catch (const std::exception&) {
                    // A failed write on a connection that is still open is a real failure and is
                    // rethrown. If the write failed because the server ended the connection, the
                    // failure is swallowed and the library still receives the handle.
                    if (m_session.open())
                        throw;
                }
            }
            m_library.DBSync(0, m_session.connection(), 0);
        },
        [] { return tr("A sessão não pôde ser entregue à biblioteca de relatórios."); });
    // Even when call succeeds, the result is false if the connection is no longer open, for
    // example after a swallowed write failure.
    return ok && m_session.open();
}

bool HostWindow::call(const std::function<void()>& entry, const std::function<QString()>& doing)
{
    QString details;
    try {
        entry();
        return true;
    } catch (const std::exception& e) {
        details = QString::fromUtf8(e.what()).trimmed();
    } catch (...) {
        details = tr("Erro desconhecido.");
    }
    const QString message = doing();
    // The message and details go to standard error before the box is shown, so they are recorded
    // even if nobody reads the box.
    std::fprintf(stderr, "zepra-host: %s\n%s\n", qPrintable(message), qPrintable(details));
    // The failure's own text (often the server's, in the server's language)
    // is for support: it waits behind the box's details button.
    QMessageBox box(QMessageBox::Critical, windowTitle(), message, QMessageBox::Ok, isVisible() ? this : nullptr);
    box.setObjectName(QStringLiteral("HostFailure"));
    box.setDetailedText(details);
    box.exec();
    return false;
}
