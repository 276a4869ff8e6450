#include "platform/widgets/DateEdit.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace zepra;

namespace {

// What is typed into the box, key by key as the user would, and what the
// box then makes of it.
TEST(DateEdit, ReadsOnlyACompleteRealDay)
{
    struct Case {
        const char* typed;
        bool empty;
        QDate date;
    };
    const Case cases[] = {
        {"", true, {}},
        {"0103", false, {}},                      // incomplete
        {"31022026", false, {}},                  // no such day
        {"abc", true, {}},                        // the mask takes digits only
        {"29022028", false, QDate(2028, 2, 29)},
        {"01012026", false, QDate(2026, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        widgets::DateEdit edit;
        edit.setFocus();
        edit.home(false);
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.isEmpty(), c.empty);
        EXPECT_EQ(edit.date(), c.date);
    }
}

TEST(DateEdit, SetDateShowsTheDayAndAnInvalidOneEmptiesTheBox)
{
    widgets::DateEdit edit;
    edit.setDate(QDate(2026, 3, 31));
    EXPECT_EQ(edit.text(), QStringLiteral("31/03/2026"));
    EXPECT_EQ(edit.date(), QDate(2026, 3, 31));
    EXPECT_FALSE(edit.isEmpty());

    edit.setDate(QDate());
    EXPECT_TRUE(edit.isEmpty());
    EXPECT_FALSE(edit.date().isValid());
}

} // namespace
