#pragma once

#include "DocumentList.h"

#include "platform/figures/FigureTable.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTableView;

namespace zepra::forms {

class DocumentListModel;

// The documents behind one printed figure: a sortable table (click a column
// heading), the total, which is the printed figure, and an export of the
// rows, as they are ordered on screen, to a workbook (the file chooser
// offers the list's title in the user's documents folder, then the last
// file written).
class DocumentListDialog : public QDialog {
    Q_OBJECT
public:
    // heading: what the report's own workbook puts on top of its tables.
    DocumentListDialog(DocumentList list, figures::FigureHeading heading,
                       QWidget* parent = nullptr);
    ~DocumentListDialog() override;

    // Reads the documents as a run of the report named reportName (the
    // windows keep painting; after half a second a progress dialog offers
    // "Cancelar") and shows them over parent. A cancelled read ends in the
    // silent abort; whatever else `read` throws passes through.
    static void open(QWidget* parent, const QString& reportName, const std::function<DocumentList()>& read,
                     figures::FigureHeading heading);

    const DocumentListModel& model() const { return *m_model; }
    QTableView* table() const { return m_table; }
    QLabel* totalLabel() const { return m_total; }
    QPushButton* exportButton() const { return m_export; }
    QLabel* changeNotice() const { return m_change; }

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
    QLabel* m_change = nullptr;
    QString m_lastExport; // the workbook this list was last written to
};

} // namespace zepra::forms
