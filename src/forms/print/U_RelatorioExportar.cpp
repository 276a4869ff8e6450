#include "U_RelatorioExportar.h"

#include "forms/export/SaveLocation.h"
#include "platform/app/Application.h"
#include "platform/widgets/CaptionLabel.h"
#include "platform/widgets/MessageDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <iterator>
#include <stdexcept>

namespace zepra::forms {

namespace {

// The formats in the order of the list; the list's texts are the same in
// every language.
struct Format {
    const char* name;
    const char* suffix;
};
constexpr Format kFormats[] = {{"Excel", "xlsx"}, {"PDF", "pdf"}};
constexpr int kPdf = 1;

QString dotSuffix(int format)
{
    return QLatin1Char('.') + QLatin1String(kFormats[format].suffix);
}

// The path with the extension of `format` in place of another format's
// extension; any other path as it is.
QString withFormatSuffix(const QString& path, int format)
{
    for (int other = 0; other < int(std::size(kFormats)); ++other) {
        if (other != format && path.endsWith(dotSuffix(other), Qt::CaseInsensitive))
            return path.left(path.size() - dotSuffix(other).size()) + dotSuffix(format);
    }
    return path;
}

} // namespace

QPointer<TF_RelatorioExportar> F_RelatorioExportar;

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent)
    : TF_Consult_Form5(parent)
    , cxComboFormaExportar(new QComboBox(this))
    , SaveDialog1(new QFileDialog(this))
    , caminho(new QLineEdit(this))
    , b_arquivo(new SpeedButton(this))
    , Label11(nullptr)
    , Label1(nullptr)
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    resize(489, 168);

    b_detalhe->setVisible(false);
    b_imprime->setVisible(false);

    // Each caption ends 5 pixels before its field (which starts at x 75),
    // however wide the font makes it.
    Label1 = new widgets::CaptionLabel(QStringLiteral("Label1"), {}, QRect(30, 77, 40, 16), this);
    Label11 = new widgets::CaptionLabel(QStringLiteral("Label11"), {}, QRect(30, 107, 40, 16), this);

    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->setEditable(true);
    cxComboFormaExportar->setInsertPolicy(QComboBox::NoInsert);
    for (const Format& format : kFormats)
        cxComboFormaExportar->addItem(QLatin1String(format.name));
    cxComboFormaExportar->setGeometry(75, 74, 219, 21);
    // A path chosen for one format follows the format picked next: "x.xlsx"
    // becomes "x.pdf", not "x.xlsx.pdf".
    connect(cxComboFormaExportar, &QComboBox::currentIndexChanged, this, [this](int format) {
        if (format >= 0)
            caminho->setText(withFormatSuffix(caminho->text(), format));
    });

    caminho->setObjectName(QStringLiteral("caminho"));
    caminho->setGeometry(75, 104, 331, 21);
    setTabOrder(cxComboFormaExportar, caminho);

    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b_arquivo->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    b_arquivo->setFixedSize(20, 22);
    b_arquivo->move(412, 103);
    bindClick(b_arquivo, &TF_RelatorioExportar::b_arquivoClick);

    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    // The same chooser on every desktop, and no question of its own before
    // replacing a file: the exports ask where they need to.
    SaveDialog1->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    retranslateUi();
}

void TF_RelatorioExportar::retranslateUi()
{
    setWindowTitle(tr("Exportar"));
    // Alt+S stays with "&Sair", as in every window of the library.
    B_Localiza->setText(tr("Sa&lvar"));
    B_Localiza->setHint(tr("Salvar"));
    Label1->setCaption(tr("Formato"));
    Label11->setCaption(tr("Caminho"));
}

void TF_RelatorioExportar::changeEvent(QEvent* event)
{
    TF_Consult_Form5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

TF_RelatorioExportar::~TF_RelatorioExportar()
{
    if (m_exportador)
        m_exportador->deleteLater();
}

void TF_RelatorioExportar::FormCreate()
{
    TF_Consult_Form5::FormCreate();
    m_exportador = app::Application::instance().own(Form::create<TF_Print_Form5>());
    m_exportador->setMessageParent(this);
    F_Print_Form5 = m_exportador;
}

void TF_RelatorioExportar::FormShow()
{
    TF_Consult_Form5::FormShow();
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick(QObject*)
{
    // A typed text that names no format saves as PDF.
    const int format = formatoEscolhido() == 0 ? 0 : kPdf;
    SaveDialog1->setWindowTitle(windowTitle());
    aimSaveDialog(*SaveDialog1, caminho->text(), nomeSugerido, QLatin1String(kFormats[format].suffix));
    if (SaveDialog1->exec() == QDialog::Accepted)
        caminho->setText(SaveDialog1->selectedFiles().value(0));
}

int TF_RelatorioExportar::formatoEscolhido() const
{
    // What the box shows, not what was last picked from its list: a typed
    // text that names no format is no item at all.
    return cxComboFormaExportar->findText(cxComboFormaExportar->currentText(), Qt::MatchFixedString);
}

void TF_RelatorioExportar::B_LocalizaClick(QObject* Sender)
{
    TF_Consult_Form5::B_LocalizaClick(Sender);
    if (caminho->text().isEmpty()) {
        widgets::messageDlg(tr("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
                            widgets::MessageType::Information, QMessageBox::Ok, this);
        caminho->setFocus();
        return;
    }
    if (!m_exportador)
        throw std::logic_error("A janela de exportação não foi criada.");
    if (formatoEscolhido() != 0) {
        if (!ppRelatorio)
            throw std::invalid_argument("Não há relatório para exportar.");
        // A path that names its PDF already keeps its one extension.
        QString pdf = caminho->text();
        if (!pdf.endsWith(dotSuffix(kPdf), Qt::CaseInsensitive))
            pdf += dotSuffix(kPdf);
        m_exportador->exportar_pdf(*ppRelatorio, pdf);
    } else if (figurasRelatorio) {
        m_exportador->exportar_figuras(figurasRelatorio, caminho->text());
    } else {
        if (!Q_Registro)
            throw std::invalid_argument("Não há consulta para exportar.");
        m_exportador->exportar_excel2(*Q_Registro, caminho->text());
    }
}

} // namespace zepra::forms
