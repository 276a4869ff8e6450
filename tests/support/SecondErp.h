#pragma once

#include "TestDatabase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

namespace zepra::test {

// Turns the test's database into a second ERP: the stored routines the
// reports call, redefined (second_erp.sql beside this file) so that none
// coincides with another or with the stand-in's tables. Load it before the
// fixture's rows; the tables of schema segundo_erp take the rows the test's
// hand computation names (weights per piece, unit factors, abatements,
// opening balances, cost surcharges).
inline void loadSecondErp(const TestDatabase& db)
{
    QFile file(QStringLiteral(ZEPRA_SOURCE_DIR "/tests/support/second_erp.sql"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    db.exec(QString::fromUtf8(file.readAll()));
}

} // namespace zepra::test
