/*
 * Implements the lookup whose caller puts the whole statement into Query. FormShow reopens Query,
 * after setting :WordSearch from the search box when WordSearch is on. Open runs the dialog
 * modally and copies every column of the current row into m_results. The search button, runSearch
 * and FormShow share setWordSearchParameter, which builds a LIKE pattern from the box and the
 * chosen radio button. Title clicks go to OrdenaPorColuna, which rewrites Query's text with
 * reorderedStatement and goes back to the previous text when the rewritten one fails to open.
 */
#include "U_PesquisaGlobal.h"

#include "LookupSql.h"
#include "LookupStatement.h"
#include "platform/app/Application.h"
#include "platform/widgets/MessageDialog.h"
#include "platform/widgets/QueryTableModel.h"
#include "platform/widgets/WaitCursor.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zepra::lookup {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : LookupDialog(QStringLiteral("DBGrid1"), parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    resize(426, 336);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFixedHeight(62);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    attachValueBox(Word_Search);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto radio = [this](const QString& name) {
        auto* r = new QRadioButton(Panel1);
        r->setObjectName(name);
        return r;
    };
    RadioConteudo = radio(QStringLiteral("RadioConteudo"));
    RadioIniciadoPor = radio(QStringLiteral("RadioIniciadoPor"));
    RadioFinalizadoPor = radio(QStringLiteral("RadioFinalizadoPor"));
    RadioConteudo->setChecked(true);
    B_Pesquisa = new QPushButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setAutoDefault(false); // Enter belongs to OK and to the value box
    connect(B_Pesquisa, &QPushButton::clicked, this, app::guarded([this] { B_PesquisaClick(); }));

    auto* panel = new QGridLayout(Panel1);
    panel->setContentsMargins(4, 4, 4, 4);
    panel->addWidget(Word_Search, 0, 0, 1, 4);
    panel->addWidget(B_Pesquisa, 0, 4);
    panel->addWidget(Label1, 1, 0);
    panel->addWidget(RadioConteudo, 1, 1);
    panel->addWidget(RadioIniciadoPor, 1, 2);
    panel->addWidget(RadioFinalizadoPor, 1, 3);
    panel->setColumnStretch(3, 1);

    bodyLayout()->addWidget(Panel1);
    bodyLayout()->addWidget(grid(), 1);
    enableTitleClicks();
    // Stays disabled until FormShow enables it according to WordSearch.
    Pesquisar1->setEnabled(false);

    retranslateUi();
}

void TF_PesquisaGlobal::retranslateUi()
{
    LookupDialog::retranslateUi();
    setWindowTitle(tr("Pesquisa "));
    Label1->setText(tr("Modo de Pesquisa:"));
    RadioConteudo->setText(tr("Conteúdo"));
    RadioConteudo->setToolTip(tr("Considera o conteúdo do campo para executar a pesquisa"));
    RadioIniciadoPor->setText(tr("Iniciado por"));
    RadioIniciadoPor->setToolTip(tr("Considera o início do campo para executar a pesquisa"));
    RadioFinalizadoPor->setText(tr("Finalizado por"));
    RadioFinalizadoPor->setToolTip(tr("Considera o final do campo para executar a pesquisa"));
    B_Pesquisa->setText(tr("&Pesquisar"));
    Pesquisar1->setText(tr("&Pesquisar"));
    Localizar1->setText(tr("&Localizar"));
}

QVariant TF_PesquisaGlobal::Open()
{
    if (exec() != QDialog::Accepted)
        return {};
    const int row = currentRow();
    const int columns = rows()->columnCount();
    // Cleared only after OK, so Cancel leaves the values of the last pick available to GetResults.
    m_results.clear();
    m_results.reserve(columns);
    for (int column = 0; column < columns; ++column)
        m_results.append(row < 0 ? QVariant() : rows()->value(row, column));
    if (row >= 0 && Query.isActive())
        Query.setRecNo(row);
    return GetResults(ResultField);
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    // Counts from 1, so GetResults(1) reads m_results[0]. Zero, negative or too large indices give
    // a null QVariant through QVector::value.
    return m_results.value(index - 1);
}

void TF_PesquisaGlobal::FormShow()
{
    Pesquisar1->setEnabled(WordSearch);
    Word_Search->clear();
    // When WordSearch is false the panel is hidden, the parameter is not touched, and Query
    // reopens with whatever it already holds.
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        setWordSearchParameter(); // the empty box matches every row
    }
    // Closing first makes openQuery run the statement again with the new parameter value.
    Query.close();
    openQuery();
}

void TF_PesquisaGlobal::setWordSearchParameter()
{
    // For example, " abc " gives "ABC%" with "Iniciado por", "%ABC" with "Finalizado por", and
    // "%ABC%" otherwise.
    const QString typed = asciiUpper(trimBlanks(Word_Search->text()));
    const QString percent = QStringLiteral("%");
    QString pattern;
    if (RadioIniciadoPor->isChecked())
        pattern = typed + percent;
    else if (RadioFinalizadoPor->isChecked())
        pattern = percent + typed;
    else
        pattern = percent + typed + percent;
    Query.setText(QStringLiteral("WordSearch"), pattern);
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    setWordSearchParameter();
    Query.close();
    openQuery();
}

void TF_PesquisaGlobal::OrdenaPorColuna(int column)
{
    // value() gives an empty name for a column outside the field list, and the method then ends
    // without sorting.
    const QString name = rows()->fieldNames().value(column);
    if (name.isEmpty())
        return;
    // The parameters and their values stay with Query across the new text.
    const QStringList previous = Query.sql();
    QString text;
    // Each line gets a line break, so the text ends in one, as reorderedStatement expects. The
    // rewritten statement goes back to Query as a single line.
    for (const QString& line : previous)
        text += line + QLatin1Char('\n');
    {
        // The wait cursor is scoped to this block so that it is gone before the error message
        // below appears.
        widgets::OverrideCursor wait;
        Query.setSql(QStringList{reorderedStatement(text, name)});
        try {
            openQuery();
            return;
        } catch (const std::exception&) {
            // The rewrite is textual and can break the caller's statement.
        }
    }
    // Reached only when the rewritten text failed to open. The old text is restored and reopened,
    // then app::SilentAbort is thrown instead of returning normally.
    widgets::messageDlg(tr("Erro no filtro!"), widgets::MessageType::Error);
    widgets::OverrideCursor wait;
    Query.setSql(previous);
    openQuery();
    throw app::SilentAbort();
}

} // namespace zepra::lookup
