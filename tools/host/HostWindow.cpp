#include "HostWindow.h"

#include "HostSession.h"
#include "LibraryHandle.h"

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
    setWindowTitle(QStringLiteral("Zepra ERP — Contabilidade"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Demonstrativo do Resultado do Exercício (CTB003)")), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Balanço Patrimonial (Financeiro) (CTB004)")), 1, 0);

    auto addButton = [&](const QString& text, int row, int column, std::function<void()> entry) {
        auto* b = new QPushButton(text, this);
        connect(b, &QPushButton::clicked, this, [this, entry] { call(entry); });
        layout->addWidget(b, row, column);
    };
    addButton(QStringLiteral("Modal"), 0, 1, [this] { m_library.Ex_F_RDemonstrativoResultadoExercicio(0, 1); });
    addButton(QStringLiteral("Não modal"), 0, 2, [this] { m_library.Ex_F_RDemonstrativoResultadoExercicio(0, 0); });
    addButton(QStringLiteral("Modal"), 1, 1, [this] { m_library.Ex_F_RBalancoPatrimonialFinanceiro(0, 1); });
    addButton(QStringLiteral("Não modal"), 1, 2, [this] { m_library.Ex_F_RBalancoPatrimonialFinanceiro(0, 0); });
    addButton(QStringLiteral("DBSync novamente"), 2, 1, [this] { syncSession(); });
    auto* exit = new QPushButton(QStringLiteral("Sair"), this);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(exit, 2, 2);
}

bool HostWindow::syncSession()
{
    bool ok = false;
    call([&] {
        // A session that never logged in or that the server has ended has no
        // rows to hand over: the library is handed it all the same, and its
        // error dialog tells the user, in the user's language, what became
        // of the connection.
        if (m_session.open())
            m_session.writeHandOver();
        m_library.DBSync(0, m_session.connection(), 0);
        ok = m_session.open();
    });
    return ok;
}

void HostWindow::call(const std::function<void()>& entry)
{
    QString failure;
    try {
        entry();
        return;
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what()).trimmed();
    } catch (...) {
    }
    if (failure.isEmpty())
        failure = QStringLiteral("Erro desconhecido na biblioteca.");
    std::fprintf(stderr, "zepra-host: %s\n", qPrintable(failure));
    QMessageBox::critical(isVisible() ? this : nullptr, QStringLiteral("Zepra ERP"), failure);
}
