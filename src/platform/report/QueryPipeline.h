#pragma once

#include "Pipeline.h"

namespace zepra::db {
class Query;
}

namespace zepra::report {

// A pipeline over a query that the window opens and closes; the pipeline
// only moves its cursor. Numeric columns come as Decimal, exactly as the
// server wrote them; integers as qlonglong; dates and timestamps as QDate
// and QDateTime; text as QString; bytea as QByteArray.
class QueryPipeline final : public Pipeline {
public:
    QueryPipeline(QString name, db::Query& query);

    QString name() const override { return m_name; }
    bool isActive() const override;
    int recordCount() const override;
    void first() override;
    void next() override;
    bool eof() const override;
    int position() const override;
    void setPosition(int row) override;
    bool hasField(const QString& field) const override;
    QVariant value(const QString& field) const override;

    db::Query& query() const { return m_query; }

private:
    QString m_name;
    db::Query& m_query;
};

} // namespace zepra::report
