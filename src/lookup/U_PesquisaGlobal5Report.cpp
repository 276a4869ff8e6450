/*
 * Implements the report lookup, which takes its input from parametrosPesquisa rather than from
 * arguments. The caller fills the parameters; Open wraps their Sql, sets up the columns, runs the
 * dialog and returns the picked texts, and the parameters are cleared after each call. A
 * TickColumnProxyModel sits between the query rows and the grid; with multiple selection on, it
 * turns a column named SEL into check boxes, and the three flat buttons change those ticks in
 * bulk. When an active-flag column is named or found, two check boxes add a condition on it to
 * each search, and rows whose value there is not "1" are drawn in red. Column widths are worked
 * out once per Open and reapplied after every reopen.
 */
#include "U_PesquisaGlobal5Report.h"

#include "LookupStatement.h"
#include "TickColumnProxyModel.h"
#include "platform/app/Application.h"
#include "platform/widgets/MessageDialog.h"
#include "platform/widgets/QueryTableModel.h"
#include "platform/widgets/WaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <stdexcept>

namespace zepra::lookup {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// Fixed pixel width of the SEL column, applied after every other width.
constexpr int kTickColumnWidth = 41;
// Lower bound on the first listed column's width when columns are fitted to their contents.
constexpr int kFirstColumnMinWidth = 50;
// Above this many listed columns each one is fitted to its contents;
// otherwise they share the grid's width.
constexpr int kColumnsSharingWidth = 3;

const QColor kSelectedBackground(10, 36, 106);

// A value as the caller receives it: numbers, dates and times in the
// library's locale (QLocale's default, set at load), null as the empty text.
QString valueText(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double: {
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        // Gives fifteen significant digits with no grouping. For example, 1234.5 becomes "1234,5"
        // where the default locale uses a decimal comma.
        return locale.toString(value.toDouble(), 'g', 15);
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime: {
        const QDateTime at = value.toDateTime();
        QString text = at.date().toString(QStringLiteral("dd/MM/yyyy"));
        // A date-time at exactly midnight is given as the date alone.
        if (at.time() != QTime(0, 0))
            text += at.time().toString(QStringLiteral(" HH:mm:ss"));
        return text;
    }
    case QMetaType::Bool:
        // These are fixed words, not locale-dependent.
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

// Paints each cell with the colours the dialog gives for its row.
class CellColorDelegate : public QStyledItemDelegate {
public:
    using Colors = std::function<TF_PesquisaGlobal5Report::CellColors(int row, bool selected)>;

    CellColorDelegate(Colors colors, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_colors(std::move(colors))
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell(option);
        // Colours are chosen by row and selection only, so every cell of a row is painted alike.
        const auto colors = m_colors(index.row(), cell.state & QStyle::State_Selected);
        painter->fillRect(cell.rect, colors.background);
        cell.state &= ~QStyle::State_Selected; // the background is drawn already
        cell.palette.setColor(QPalette::Text, colors.text);
        QStyledItemDelegate::paint(painter, cell, index);
    }

private:
    Colors m_colors;
};

// A check box in the given state, as the picture of a flat button.
QIcon checkBoxPicture(QWidget* widget, QStyle::State state)
{
    QStyleOptionButton option;
    option.initFrom(widget);
    option.state = QStyle::State_Enabled | state;
    // The pixmap takes the style's check-box indicator size.
    const int size = widget->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, widget);
    option.rect = QRect(0, 0, size, size);
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, widget);
    return QIcon(picture);
}

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : ColumnSearchDialog(QStringLiteral("cxGrid1"), operatorsStartingWithIniciado(), parent)
    , m_ticks(new TickColumnProxyModel(this))
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    resize(526, 380);

    B_Localiza = addToolbarButton(QStringLiteral("B_Localiza"));
    connect(B_Localiza, &QToolButton::clicked, this, app::guarded([this] { B_LocalizaClick(); }));
    setSearchButton(B_Localiza);
    enableSearchOnlyWithText();

    pnlAtivo = new QFrame(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    auto* situations = new QHBoxLayout(pnlAtivo);
    situations->setContentsMargins(0, 0, 0, 0);
    situations->addWidget(chkAtivos);
    situations->addWidget(chkInativos);
    situations->addStretch(1);
    // A click, never a change made by the dialog itself, searches again.
    connect(chkAtivos, &QCheckBox::clicked, this, app::guarded([this] { B_LocalizaClick(); }));
    connect(chkInativos, &QCheckBox::clicked, this, app::guarded([this] { B_LocalizaClick(); }));

    QGridLayout* panel = layOutSearchPanel();
    panel->addWidget(pnlAtivo, 3, 0, 1, 4, Qt::AlignRight);

    // The grid shows the proxy, so every grid index refers to m_ticks, while rows() still gives
    // the source rows used for field names and counts.
    m_ticks->setSourceModel(rows());
    setGridModel(m_ticks);
    grid()->setEditTriggers(QAbstractItemView::NoEditTriggers); // ticks use the box itself
    grid()->setItemDelegate(new CellColorDelegate(
        [this](int row, bool selected) { return cxGrid1DBTableView1CustomDrawCell(row, selected); },
        grid()));

    pnlMultiplasSelecao = new QFrame(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    auto* tickButtons = new QHBoxLayout(pnlMultiplasSelecao);
    tickButtons->setContentsMargins(4, 2, 4, 2);
    auto flatButton = [this, tickButtons](const QString& name, QStyle::State picture) {
        auto* b = new QToolButton(pnlMultiplasSelecao);
        b->setObjectName(name);
        b->setAutoRaise(true);
        b->setIcon(checkBoxPicture(b, picture));
        tickButtons->addWidget(b);
        return b;
    };
    b_SelecionarTodos = flatButton(QStringLiteral("b_SelecionarTodos"), QStyle::State_On);
    b_DesmarcarTodos = flatButton(QStringLiteral("b_DesmarcarTodos"), QStyle::State_Off);
    // State_NoChange draws the partly-checked look used for the invert button.
    b_InverterSelecao = flatButton(QStringLiteral("b_InverterSelecao"), QStyle::State_NoChange);
    tickButtons->addStretch(1);
    connect(b_SelecionarTodos, &QToolButton::clicked, this,
            app::guarded([this] { b_SelecionarTodosClick(); }));
    connect(b_DesmarcarTodos, &QToolButton::clicked, this,
            app::guarded([this] { b_DesmarcarTodosClick(); }));
    connect(b_InverterSelecao, &QToolButton::clicked, this,
            app::guarded([this] { b_InverterSelecaoClick(); }));

    bodyLayout()->addWidget(Panel1);
    bodyLayout()->addWidget(grid(), 1);
    bodyLayout()->addWidget(pnlMultiplasSelecao);

    retranslateUi();
    // FormCreate
    LimpaParametros();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() = default;

void TF_PesquisaGlobal5Report::retranslateUi()
{
    ColumnSearchDialog::retranslateUi();
    setWindowTitle(tr("Pesquisa "));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    Pesquisar1->setText(tr("&Localizar"));
    Localizar1->setText(tr("Localizar"));
    chkAtivos->setText(tr("Ativos"));
    chkInativos->setText(tr("Inativos"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
}

void TF_PesquisaGlobal5Report::LimpaParametros()
{
    parametrosPesquisa = TParametrosPesquisa{};
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::optional<QStringList> result;
    try {
        // Runs on every way out of the try block, whether after OK, Cancel or an exception, so
        // Query is closed after each call.
        const auto closeAtEnd = qScopeGuard([this] { closeQuery(); });
        TParametrosPesquisa& p = parametrosPesquisa;
        m_multiSelection = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(m_multiSelection);

        // This is an upper-cased substring test over the whole text, so "ATIVO" inside a longer
        // word also turns the filter on.
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
            p.nomeCampoAtivo = QStringLiteral("ATIVO");
        pnlAtivo->setVisible(!p.nomeCampoAtivo.isEmpty());
        chkAtivos->setVisible(!p.EscondeCheckAtivoInativo);
        chkInativos->setVisible(!p.EscondeCheckAtivoInativo);

        // Cleared before the first open so that QueryAfterOpen does not apply the previous call's
        // layout to the new columns.
        m_columns.ready = false;
        MontaSQL();
        B_Localiza->setVisible(true);
        Panel1->setVisible(true);
        Pesquisar1->setEnabled(true);
        // Called after MontaSQL because it needs the result's field names.
        setUpColumns();

        if (exec() != QDialog::Accepted)
            return result;
        // A list from here on: a failure while filling it returns what it holds.
        appendResultTexts(result.emplace());
        LimpaParametros();
    } catch (...) {
        // Callers take "nothing" for "no pick"; the parameters are spent.
        LimpaParametros();
    }
    return result;
}

void TF_PesquisaGlobal5Report::setUpColumns()
{
    const TParametrosPesquisa& p = parametrosPesquisa;
    const QStringList names = rows()->fieldNames();
    int activePosition = -1;
    int tickPosition = -1;
    for (int i = 0; i < names.size(); ++i) {
        const QString name = names.at(i).toUpper();
        // The name is compared with nomeCampoAtivo exactly as given, so it matches only when the
        // parameter is written in upper case.
        if (name == p.nomeCampoAtivo)
            activePosition = i;
        // SEL becomes the tick column only with multiple selection; otherwise it stays an ordinary
        // column.
        if (m_multiSelection && name == QLatin1String("SEL"))
            tickPosition = i;
    }
    // The condition names the column exactly as the result does.
    m_activeColumn = activePosition >= 0 ? names.at(activePosition) : p.nomeCampoAtivo;
    m_ticks->setTickColumn(tickPosition);

    ComboBox1->clear();
    ComboBox1->addItems(names);
    // The column list leaves out the active column, and SEL is also removed further down.
    // DefaultField therefore counts positions in this shorter list.
    removeEntry(ComboBox1, activePosition);

    m_columns = ColumnLayout{};
    m_columns.hidden = activePosition;
    m_columns.tick = tickPosition;
    // Counted after dropping the active column but before dropping SEL. Example: SEL, CODIGO, NOME
    // and ATIVO leave three entries, so the columns share the width; one more column makes them
    // fit their contents.
    m_columns.fitToContents = ComboBox1->count() > kColumnsSharingWidth;
    if (m_columns.fitToContents) {
        // Applied first so that the hidden column and the Interactive mode are in place before the
        // contents are measured.
        applyColumnLayout();
        grid()->resizeColumnsToContents();
        // When SEL is the first column, the minimum width goes to the next column.
        const int firstData = tickPosition == 0 ? 1 : 0;
        if (firstData < names.size())
            grid()->setColumnWidth(firstData,
                                   std::max(grid()->columnWidth(firstData), kFirstColumnMinWidth));
        for (int column = 0; column < names.size(); ++column)
            m_columns.widths << grid()->columnWidth(column);
    }
    // Setting ready lets the second call also fix the tick column's width, and lets later reopens
    // repeat this layout.
    m_columns.ready = true;
    applyColumnLayout();

    removeEntry(ComboBox1, ComboBox1->findText(QStringLiteral("SEL"), Qt::MatchFixedString));
    // DefaultField and DefaultOperator count from 1; selectEntry receives the 0-based position.
    selectEntry(ComboBox1, p.DefaultField - 1);
    selectEntry(ComboBox2, p.DefaultOperator - 1);
}

void TF_PesquisaGlobal5Report::QueryAfterOpen()
{
    // New rows reset the grid's columns; they keep the layout Open gave them.
    if (m_columns.ready)
        applyColumnLayout();
}

void TF_PesquisaGlobal5Report::applyColumnLayout()
{
    QHeaderView* header = grid()->horizontalHeader();
    const int columns = rows()->columnCount();
    header->setSectionResizeMode(m_columns.fitToContents ? QHeaderView::Interactive
                                                         : QHeaderView::Stretch);
    for (int column = 0; column < columns; ++column) {
        grid()->setColumnHidden(column, column == m_columns.hidden);
        // Widths are recorded only with fitToContents; otherwise the Stretch mode sizes the
        // columns.
        if (column < m_columns.widths.size())
            grid()->setColumnWidth(column, m_columns.widths.at(column));
    }
    // The tick column is held at kTickColumnWidth and cannot be resized.
    if (m_columns.tick >= 0 && m_columns.tick < columns) {
        header->setSectionResizeMode(m_columns.tick, QHeaderView::Fixed);
        grid()->setColumnWidth(m_columns.tick, kTickColumnWidth);
    }
}

void TF_PesquisaGlobal5Report::montaTexto()
{
    Query.close();
    // The freshly wrapped text has neither a condition nor an active line, so each call starts
    // from the caller's Sql alone.
    Query.setSql(wrappedReportQuery(parametrosPesquisa.Sql));
}

void TF_PesquisaGlobal5Report::MontaSQL()
{
    montaTexto();
    openQuery();
}

bool TF_PesquisaGlobal5Report::filtersActiveRows() const
{
    // Uses isHidden rather than isVisible, because isHidden reflects Open's setVisible even while
    // the dialog itself is not on screen.
    return !pnlAtivo->isHidden();
}

QString TF_PesquisaGlobal5Report::activeRowsLine() const
{
    const bool ativos = chkAtivos->isChecked();
    const bool inativos = chkInativos->isChecked();
    // Both boxes checked means no restriction. Only "Ativos" gives " AND ", the quoted column and
    // " = 1 "; only "Inativos" gives " = 0 ".
    if (ativos && inativos)
        return {};
    return QStringLiteral(" AND ") + quotedIdentifier(m_activeColumn) +
           (ativos ? QStringLiteral(" = 1 ") : QStringLiteral(" = 0 "));
}

void TF_PesquisaGlobal5Report::FormShow()
{
    focusWithTextSelected(Word_Search);
    // setChecked emits no clicked signal, so resetting the boxes does not start a search; the
    // search runs once, below.
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick()
{
    // While the filter is shown, at least one box must be checked; otherwise the search stops with
    // a message and the rows stay as they were.
    if (filtersActiveRows() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        widgets::messageDlg(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                            widgets::MessageType::Information);
        return;
    }
    widgets::OverrideCursor wait;
    // The rows are read once, with the condition: the new rows drop every tick.
    montaTexto();
    // Rebuilding the text first matters because the active line sits after the last marker, where
    // replaceCondition would not remove it, so it would pile up across searches.
    applyPanelCondition();
    if (filtersActiveRows()) {
        // After the ORDER BY marker, a comment: the line continues the WHERE.
        QStringList lines = Query.sql();
        // This line is empty when both boxes are checked.
        lines << activeRowsLine();
        Query.setSql(lines);
    }
    openQuery();
    acceptSingleMatch();
}

template <class F> void TF_PesquisaGlobal5Report::changeTicks(F change)
{
    if (rowCount() == 0)
        return;
    const QModelIndex current = grid()->currentIndex();
    // The change goes through the proxy, so only the ticks kept there change; the grid's current
    // cell is then set back to where it was.
    change(*m_ticks);
    grid()->setCurrentIndex(current);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick()
{
    changeTicks([](TickColumnProxyModel& ticks) { ticks.tickAll(); });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick()
{
    changeTicks([](TickColumnProxyModel& ticks) { ticks.untickAll(); });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick()
{
    changeTicks([](TickColumnProxyModel& ticks) { ticks.invertTicks(); });
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick()
{
    if (rowCount() == 0)
        return;
    if (m_multiSelection)
        m_ticks->setTick(currentRow(), 1);
    B_OKClick();
}

TF_PesquisaGlobal5Report::CellColors
TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(int row, bool selected) const
{
    if (selected)
        return {kSelectedBackground, Qt::white};
    const bool active = !filtersActiveRows() ||
                        cellText(row, rows()->fieldIndex(m_activeColumn)) == QLatin1String("1");
    return {Qt::white, active ? QColor(Qt::black) : QColor(Qt::red)};
}

void TF_PesquisaGlobal5Report::done(int result)
{
    // FormCloseQuery runs, inside app::guard, before the base class closes the dialog.
    app::guard([this, result] { FormCloseQuery(result); });
    ColumnSearchDialog::done(result);
}

void TF_PesquisaGlobal5Report::FormCloseQuery(int result)
{
    // After OK the parameters are kept, because appendResultTexts still reads ResultField from
    // them before Open clears them.
    if (result != QDialog::Accepted)
        LimpaParametros();
}

QString TF_PesquisaGlobal5Report::cellText(int row, int column) const
{
    // Reads through the proxy with EditRole, so the tick column yields the tick kept there rather
    // than the source's value.
    return valueText(m_ticks->data(m_ticks->index(row, column), Qt::EditRole));
}

void TF_PesquisaGlobal5Report::appendResultTexts(QStringList& texts) const
{
    const int columns = rows()->columnCount();
    auto everyColumn = [&](int row) {
        for (int column = 0; column < columns; ++column)
            texts << cellText(row, column);
    };
    if (!m_multiSelection) {
        // With single selection, every column of the current row is returned, in column order.
        everyColumn(currentRow());
        return;
    }
    // A lone row is returned whole, even when it is not ticked.
    if (rowCount() == 1) {
        everyColumn(0);
        return;
    }
    // Used here as a 0-based column index, unlike the 1-based DefaultField.
    const int resultField = parametrosPesquisa.ResultField;
    for (int row = 0; row < rowCount(); ++row) {
        // Only rows ticked exactly 1 count. Example: three rows ticked 1, 0 and 1 with ResultField
        // 2 give the texts of column 2 from rows 0 and 2; with nothing ticked the list stays
        // empty.
        if (m_ticks->tick(row) != 1)
            continue;
        // Checked only once a ticked row is found, so an out-of-range index with nothing ticked
        // still returns the empty list.
        if (resultField < 0 || resultField >= columns)
            throw std::out_of_range("ResultField is not a column of the result");
        texts << cellText(row, resultField);
    }
}

} // namespace zepra::lookup
