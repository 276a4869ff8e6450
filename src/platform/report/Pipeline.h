#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace zepra::report {

// The rows a report reads: a cursor over a dataset that someone else has
// opened. The report never opens or closes it; a dataset that is not open
// reads as one without rows.
//
// Positions count from 0. After next() on the last row eof() is true; a
// report moves back with setPosition() when it still needs that row.
class Pipeline {
public:
    virtual ~Pipeline() = default;

    // The name the layout knows the pipeline by ("BDEPipeline").
    virtual QString name() const = 0;

    virtual bool isActive() const = 0;
    virtual int recordCount() const = 0;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    virtual int position() const = 0;
    virtual void setPosition(int row) = 0;

    // Field names compare without regard to case.
    virtual bool hasField(const QString& field) const = 0;
    // The current row's value: an invalid QVariant for null and when there
    // is no current row; numbers that the dataset holds exactly come as a
    // Decimal. Throws ReportError for a field the dataset does not have.
    virtual QVariant value(const QString& field) const = 0;

    bool hasRows() const { return isActive() && recordCount() > 0; }
};

// Rows held in memory: data that the program builds itself, and tests.
class MemoryPipeline final : public Pipeline {
public:
    MemoryPipeline(QString name, QStringList fields, std::vector<QVariantList> rows = {});

    void setRows(std::vector<QVariantList> rows);
    void appendRow(QVariantList row);
    void setActive(bool active) { m_active = active; }

    QString name() const override { return m_name; }
    bool isActive() const override { return m_active; }
    int recordCount() const override { return int(m_rows.size()); }
    void first() override { m_row = 0; }
    void next() override;
    bool eof() const override { return !m_active || m_row >= recordCount(); }
    int position() const override { return m_row; }
    void setPosition(int row) override;
    bool hasField(const QString& field) const override { return column(field) >= 0; }
    QVariant value(const QString& field) const override;

private:
    int column(const QString& field) const;

    QString m_name;
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
    bool m_active = true;
    int m_row = 0;
};

} // namespace zepra::report
