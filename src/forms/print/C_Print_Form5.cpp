/*
 * Builds the base window for report parameters and wraps the click handlers that a derived window
 * binds in a guard that lets only one of them run at a time. The constructor lays out the toolbar
 * and binds each button to its virtual handler. FormCreate, which runs after the derived
 * constructor has made its bindings, replaces the preview, print and export handlers, and any
 * added with guardAlso, with wrappers that all share the BotaoClicado flag. Preview and the export
 * operations run modal windows that the application owns and that are deleted later.
 */
#include "C_Print_Form5.h"

#include "U_RelatorioExportar.h"

#include "forms/base/EnterNavigation.h"
#include "forms/preview/U_Preview.h"

#include "platform/app/Application.h"
#include "platform/report/Report.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPrintDialog>
#include <QScopedPointer>

namespace zepra::forms {

namespace {

// The dialog's settings for a report's output are the export's own: the
// report window finds its report as it left it.
class KeepDeviceSettings {
public:
    // Copies the report's output settings when it is built; the destructor writes the copy back,
    // and that includes the case where the dialog throws.
    explicit KeepDeviceSettings(report::Report& report)
        : m_report(report)
        , m_saved(report.device())
    {
    }
    ~KeepDeviceSettings() { m_report.device() = m_saved; }
    // Copying is deleted so that only one object writes the saved settings back.
    KeepDeviceSettings(const KeepDeviceSettings&) = delete;
    KeepDeviceSettings& operator=(const KeepDeviceSettings&) = delete;

private:
    report::Report& m_report;
    report::DeviceSettings m_saved;
};

} // namespace

QPointer<TF_Print_Form5> F_Print_Form5;

TF_Print_Form5::TF_Print_Form5(QWidget* parent)
    : Form(parent)
    , Panel_ToolBar(new ToolbarPanel(this))
    , Panel_TopToolBar(Panel_ToolBar->topSpacer())
    , ToolBar1(Panel_ToolBar->buttonRow())
    , Bevel_Panel(Panel_ToolBar->bevel())
    , B_Visualiza(Panel_ToolBar->addButton(QStringLiteral("B_Visualiza"), {}, {}))
    , B_Imprime(Panel_ToolBar->addButton(QStringLiteral("B_Imprime"), {}, {}))
    , B_Exportar(Panel_ToolBar->addButton(QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"),
                                          QStringLiteral("Exportar")))
    , B_Envia(Panel_ToolBar->addButton(QStringLiteral("B_Envia"), {}, {}))
    , B_Sair(Panel_ToolBar->addButton(QStringLiteral("B_Sair"), {}, {}))
    , ToolButton1(Panel_ToolBar->addDivider(QStringLiteral("ToolButton1"), 8))
    , m_printDialog(this, QAbstractPrintDialog::PrintPageRange)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(481, 199);
    setKeyPreview(true);
    // These stay hidden here; a derived window shows B_Exportar if it exports.
    B_Exportar->setVisible(false);
    B_Envia->setVisible(false);

    // FormCreate captures these bindings and any that a derived constructor makes later, so a
    // binding made after FormCreate would skip the guard.
    bindClick(B_Visualiza, &TF_Print_Form5::B_VisualizaClick);
    bindClick(B_Imprime, &TF_Print_Form5::B_ImprimeClick);
    bindClick(B_Exportar, &TF_Print_Form5::B_ExportarClick);
    bindClick(B_Sair, &TF_Print_Form5::B_SairClick);

    retranslateUi();
}

TF_Print_Form5::~TF_Print_Form5() = default;

void TF_Print_Form5::retranslateUi()
{
    // The caption entry is keyed by this class: a derived window's caption
    // is its own.
    if (metaObject() == &TF_Print_Form5::staticMetaObject)
        setWindowTitle(tr("Relatorio"));
    B_Visualiza->setText(tr("&Visualiza"));
    B_Visualiza->setHint(tr("Exibir o relatório em vídeo"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setHint(tr("Imprimir o relatório"));
    B_Exportar->setText(tr("E&xportar"));
    B_Exportar->setHint(tr("Exportar"));
    B_Envia->setText(tr("&Envia"));
    B_Envia->setHint(tr("Enviar E-mail"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setHint(tr("Fechar a janela"));
}

void TF_Print_Form5::changeEvent(QEvent* event)
{
    // Any other event type is only passed on to Form.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    Form::changeEvent(event);
}

void TF_Print_Form5::FormCreate()
{
    QCoreApplication::processEvents();
    // Each handler is read before setOnClick replaces it. If it were read afterwards, the wrapper
    // would capture itself and recurse.
    EventoVisualizaFilho = B_Visualiza->onClick();
    EventoImprimeFilho = B_Imprime->onClick();
    EventoExportarFilho = B_Exportar->onClick();
    B_Visualiza->setOnClick([this](QObject* sender) { EventoVisualizaPai(sender); });
    B_Imprime->setOnClick([this](QObject* sender) { EventoImprimePai(sender); });
    B_Exportar->setOnClick([this](QObject* sender) { EventoExportarPai(sender); });
    // Each button's handler is copied now, so guardAlso has to be called before FormCreate. All of
    // these buttons share the flag with the three main ones.
    for (SpeedButton* button : m_alsoGuarded)
        button->setOnClick([this, handler = button->onClick()](QObject* sender) { runGuarded(handler, sender); });
    BotaoClicado = false;
}

void TF_Print_Form5::guardAlso(SpeedButton* button)
{
    m_alsoGuarded.push_back(button);
}

void TF_Print_Form5::FormShow() {}

void TF_Print_Form5::EventoVisualizaPai(QObject* Sender)
{
    runGuarded(EventoVisualizaFilho, Sender);
}

void TF_Print_Form5::EventoImprimePai(QObject* Sender)
{
    runGuarded(EventoImprimeFilho, Sender);
}

void TF_Print_Form5::EventoExportarPai(QObject* Sender)
{
    runGuarded(EventoExportarFilho, Sender);
}

void TF_Print_Form5::runGuarded(const SpeedButton::ClickHandler& handler, QObject* Sender)
{
    // Whatever happens next, the focused control's pending edit is
    // committed first.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // Example: Visualiza's handler opens a modal preview, and the user clicks Imprime. This call
    // sees the flag is set and throws before ResetOnExit exists, so the flag stays set for the
    // handler that is still running.
    if (BotaoClicado)
        throw app::SilentAbort();
    // The flag is cleared when the handler returns and also when it throws, so a failed preview
    // does not leave the buttons locked.
    struct ResetOnExit {
        bool& flag;
        ~ResetOnExit() { flag = false; }
    } reset{BotaoClicado};
    BotaoClicado = true;
    // With an empty handler, the flag is set and cleared and nothing else happens.
    if (handler)
        handler(Sender);
}

void TF_Print_Form5::FormKeyPress(QObject*, QChar& Key)
{
    // Only Enter, character 13, is handled here; every other key is left alone.
    if (Key != QChar(13))
        return;
    // When the focused widget lets Enter move the focus, the key is cleared so that no one else
    // acts on it, and the focus moves to the next control.
    if (enterMovesFocus(focusWidget(), GridViewEnter::MovesFocus)) {
        Key = QChar();
        focusNextControl();
    }
}

void TF_Print_Form5::B_VisualizaClick(QObject*) {}

void TF_Print_Form5::B_ImprimeClick(QObject*) {}

void TF_Print_Form5::B_ExportarClick(QObject*) {}

void TF_Print_Form5::B_ConfiguraClick(QObject*)
{
    PrintDialog1().exec();
}

void TF_Print_Form5::B_SairClick(QObject*)
{
    close();
}

void TF_Print_Form5::ToolButton6Click(QObject*)
{
    close();
}

void TF_Print_Form5::Preview(QObject*, report::Report& Report)
{
    // Owned by the application like every window the library opens, and
    // released (deferred) however the preview ends.
    const QScopedPointer<TF_Preview, QScopedPointerDeleteLater> preview(
        app::Application::instance().own(new TF_Preview()));
    preview->Execute(Report);
}

void TF_Print_Form5::exportar_excel(db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas)
{
    m_exporter.queryTypedByText(Q_Registro, caminho, NumeroTotalColunas);
}

void TF_Print_Form5::exportar_excel2(db::Query& Q_Registro, const QString& caminho)
{
    m_exporter.queryTypedByField(Q_Registro, caminho);
}

void TF_Print_Form5::exportar_pdf(report::Report& ppRelatorio, const QString& caminho)
{
    m_exporter.reportPdf(ppRelatorio, caminho);
}

void TF_Print_Form5::exportar_figuras(const FigureWorkbook& figuras, const QString& caminho)
{
    m_exporter.figures(figuras, caminho);
}

void TF_Print_Form5::exportar_relatorio(report::Report& ppRelatorio, FigureWorkbook figuras)
{
    // This is declared before the dialog, so it is destroyed after the dialog's pointer and
    // restores the settings only after exec has returned.
    const KeepDeviceSettings keep(ppRelatorio);
    const QScopedPointer<TF_RelatorioExportar, QScopedPointerDeleteLater> dialog(
        app::Application::instance().own(Form::create<TF_RelatorioExportar>()));
    F_RelatorioExportar = dialog.data();
    dialog->ppRelatorio = &ppRelatorio;
    dialog->figurasRelatorio = std::move(figuras);
    // The dialog suggests the derived window's caption as the name.
    dialog->nomeSugerido = windowTitle();
    dialog->exec();
}

void TF_Print_Form5::exportar_relatorio(db::Query* Q_Registro, report::Report* ppRelatorio, int NumeroTotalColunas)
{
    // Released (deferred) however the modal run ends.
    const QScopedPointer<TF_RelatorioExportar, QScopedPointerDeleteLater> dialog(
        app::Application::instance().own(Form::create<TF_RelatorioExportar>()));
    F_RelatorioExportar = dialog.data();
    dialog->Q_Registro = Q_Registro;
    dialog->ppRelatorio = ppRelatorio;
    dialog->NumeroTotalColunas = NumeroTotalColunas;
    dialog->nomeSugerido = windowTitle();
    dialog->exec();
}

} // namespace zepra::forms
