#pragma once

#include "ErpFixture.h"

#include <QDate>

namespace zepra::reports::balance_sheet::test {

using zepra::test::Amount;
using zepra::test::ErpFixture;

// The base date of every fixture, and days around it.
inline const QDate kBase(2026, 3, 31);
inline QDate day(int month, int d)
{
    return QDate(2026, month, d);
}

} // namespace zepra::reports::balance_sheet::test
