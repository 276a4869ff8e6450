#pragma once

#include "DocumentList.h"

#include "platform/figures/FigureTable.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace zepra::forms {

class DocumentListModel;

// The documents behind one printed figure: a sortable table (click a column
// heading), the total, which is the printed figure, and an export of the
// rows, as they are ordered on screen, to a workbook.
class DocumentListDialog : public QDialog {
    Q_OBJECT
public:
    // heading: what the report's own workbook puts on top of its tables.
    DocumentListDialog(DocumentList list, figures::FigureHeading heading,
                       QWidget* parent = nullptr);
    ~DocumentListDialog() override;

    const DocumentListModel& model() const { return *m_model; }
    QTableView* table() const { return m_table; }
    QLabel* totalLabel() const { return m_total; }
    QPushButton* exportButton() const { return m_export; }

    // Writes the rows in their order on screen to a workbook at path, whole
    // or not at all. Throws files::OutputError or xlsx::XlsxError.
    void exportTo(const QString& path) const;

private:
    void exportClicked();

    figures::FigureHeading m_heading;
    DocumentListModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_total = nullptr;
    QPushButton* m_export = nullptr;
};

} // namespace zepra::forms
