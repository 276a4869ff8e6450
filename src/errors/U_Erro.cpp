#include "U_Erro.h"

#include "ErrorDialogArtwork.h"
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include "platform/app/Application.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SqlResource.h"
#include "platform/widgets/Navy.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

namespace zepra::errors {

TF_Erro* F_Erro = nullptr;

namespace {

// Errors carrying this text, exactly so written, report accounting
// inconsistencies rather than a failure to explain to the user.
const QString kInconsistencyMarker = QStringLiteral("CTB_ONLINE");

QStringList statement(const char* file)
{
    return db::sqlResourceLines(QStringLiteral("errors/") + QLatin1String(file));
}

void execStatement(const char* file)
{
    db::Query query;
    query.setSql(statement(file));
    query.exec();
}

QString userMessageFor(const QString& technical)
{
    db::Query query;
    query.setSql(statement("mensagem_erro.sql"));
    query.setText(QStringLiteral("erro"), technical);
    query.open();
    return query.field(QStringLiteral("mensagem")).asString();
}

// Lines end in CR LF on the clipboard, as the ERP's support tools read them.
QString withCrLf(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace

QString technicalMessage(const std::exception& error)
{
    if (const auto* dbError = dynamic_cast<const db::DbError*>(&error)) {
        if (dbError->sqlState().isEmpty())
            return dbError->message();
        return dbError->sqlState() + QStringLiteral(": ") + dbError->message();
    }
    return QString::fromUtf8(error.what());
}

TF_Erro::TF_Erro(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , Image1(new QLabel(this))
    , Image2(new QLabel(this))
    , Memo1(new QPlainTextEdit(this))
    , SpeedButton1(new QToolButton(this))
    , PopupMenu1(new QMenu(this))
    , Copiarinformaestcnicas1(new QAction(this))
    , Fechar1(new QAction(this))
{
    setObjectName(QStringLiteral("F_Erro"));
    setFixedSize(479, 208);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setPixmap(artwork::background(Image1->size()));
    Image1->setScaledContents(true);

    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(164, 14, 53, 57);
    Image2->setPixmap(artwork::icon(Image2->size()));

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(159, 71, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // The background artwork shows through the message area.
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; color: #000080; }"));
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        app::guard([&] { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(pos)); });
    });

    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(270, 169, 100, 25);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    // A flat button that never takes the focus away from the message.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    widgets::setNavyText(SpeedButton1, QPalette::ButtonText);
    connect(SpeedButton1, &QToolButton::clicked, this, app::guarded([this] { SpeedButton1Click(); }));

    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    PopupMenu1->addAction(Copiarinformaestcnicas1);
    PopupMenu1->addAction(Fechar1);
    // Menu shortcuts act while the dialog is active, whether or not the menu
    // is open: Enter closes the dialog like the OK button.
    addActions(PopupMenu1->actions());
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            app::guarded([this] { Copiarinformaestcnicas1Click(); }));
    connect(Fechar1, &QAction::triggered, this, app::guarded([this] { SpeedButton1Click(); }));
    retranslateUi();
}

void TF_Erro::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

QString TF_Erro::connectionMessage(const db::ConnectionError& error)
{
    // In the user's language: the server's own words go to the technical
    // information, which support copies.
    if (dynamic_cast<const db::ConnectionLost*>(&error))
        return tr("A conexão com o banco de dados foi perdida.\n"
                  "Feche esta janela e abra-a de novo; se a mensagem se repetir, entre no sistema outra vez.");
    return tr("Não foi possível conectar ao banco de dados.\n"
              "Verifique o servidor e o banco de dados informados na configuração do sistema.");
}

TF_Erro::~TF_Erro() = default;

void TF_Erro::Translate(const std::exception& error)
{
    const QString message = technicalMessage(error);
    // Without a connection there is nothing to look up or record: the user
    // is told so, and support keeps the technical text.
    if (const auto* noConnection = dynamic_cast<const db::ConnectionError*>(&error))
        showMessage(message, connectionMessage(*noConnection));
    else if (message.contains(kInconsistencyMarker, Qt::CaseSensitive))
        processInconsistencies();
    else
        showUserMessage(message);
}

void TF_Erro::showUserMessage(const QString& technical)
{
    // Kept first, so that support sees the new error even when its
    // explanation cannot be looked up.
    sMensagemTecnica = technical;
    QString text;
    try {
        text = userMessageFor(technical);
    } catch (const db::ConnectionError& lookupFailed) {
        // The connection broke before the explanation could be read.
        text = connectionMessage(lookupFailed);
    }
    showMessage(technical, text);
}

void TF_Erro::showMessage(const QString& technical, QString text)
{
    sMensagemTecnica = technical;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Memo1->setPlainText(text);
    exec();
}

void TF_Erro::processInconsistencies()
{
    // A failure here leaves before any window exists: nothing to clear up.
    execStatement("grava_inconsistencia.sql");

    std::exception_ptr failure;
    QPointer<TF_ProcessarContabilizacaoInconsistencia> window;
    try {
        window = app::Application::instance().own(
            forms::Form::create<TF_ProcessarContabilizacaoInconsistencia>());
        F_ProcessarContabilizacaoInconsistencia = window;
        window->reloadInconsistencies();
        if (window->inconsistencyCount() > 0)
            window->exec();
    } catch (...) {
        failure = std::current_exception();
    }
    // Whatever happened, the window goes once control is back in the event
    // loop, and the recorded rows are cleared so they are not listed again.
    if (window)
        window->deleteLater();
    execStatement("zera_inconsistencia.sql");
    if (failure)
        std::rethrow_exception(failure);
}

void TF_Erro::SpeedButton1Click()
{
    done(QDialog::Accepted);
}

QString TF_Erro::technicalInformation() const
{
    const QString crlf = QStringLiteral("\r\n");
    const QStringList lines{
        // Headings support's tools look for: the same in every language.
        QStringLiteral("****** Mensagem Exibida ******"),
        withCrLf(Memo1->toPlainText()),
        QString(),
        QStringLiteral("****** Mensagem Técnica ******"),
        sMensagemTecnica,
    };
    return lines.join(crlf) + crlf;
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QGuiApplication::clipboard()->setText(technicalInformation());
}

void TF_Erro::showEvent(QShowEvent* event)
{
    if (const QScreen* screen = this->screen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

} // namespace zepra::errors
