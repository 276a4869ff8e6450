#include "U_RelatorioExportar.h"

#include "platform/app/Application.h"
#include "platform/widgets/CaptionLabel.h"
#include "platform/widgets/MessageDialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include <stdexcept>

namespace zepra::forms {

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
    setWindowTitle(QStringLiteral("Exportar"));
    resize(489, 168);

    B_Localiza->setText(QStringLiteral("&Salvar"));
    B_Localiza->setHint(QStringLiteral("Salvar"));
    b_detalhe->setVisible(false);
    b_imprime->setVisible(false);

    // Each caption ends 5 pixels before its field (which starts at x 75),
    // however wide the font makes it.
    Label1 = new widgets::CaptionLabel(QStringLiteral("Label1"), QStringLiteral("Formato"), QRect(30, 77, 40, 16), this);
    Label11 = new widgets::CaptionLabel(QStringLiteral("Label11"), QStringLiteral("Caminho"), QRect(30, 107, 40, 16), this);

    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->setEditable(true);
    cxComboFormaExportar->setInsertPolicy(QComboBox::NoInsert);
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    cxComboFormaExportar->setGeometry(75, 74, 219, 21);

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
    SaveDialog1->setDefaultSuffix(QStringLiteral("xlsx"));
    // The same chooser on every desktop, and no question of its own before
    // replacing a file: the exports ask where they need to.
    SaveDialog1->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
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
    F_Print_Form5 = m_exportador;
}

void TF_RelatorioExportar::FormShow()
{
    TF_Consult_Form5::FormShow();
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick(QObject*)
{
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
        widgets::messageDlg(QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"),
                            widgets::MessageType::Information);
        caminho->setFocus();
        return;
    }
    if (!m_exportador)
        throw std::logic_error("A janela de exportação não foi criada.");
    if (formatoEscolhido() != 0) {
        if (!ppRelatorio)
            throw std::invalid_argument("Não há relatório para exportar.");
        m_exportador->exportar_pdf(*ppRelatorio, caminho->text() + QStringLiteral(".pdf"));
    } else if (figurasRelatorio) {
        m_exportador->exportar_figuras(figurasRelatorio, caminho->text());
    } else {
        if (!Q_Registro)
            throw std::invalid_argument("Não há consulta para exportar.");
        m_exportador->exportar_excel2(*Q_Registro, caminho->text());
    }
}

} // namespace zepra::forms
