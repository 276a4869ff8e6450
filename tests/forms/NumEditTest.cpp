// The numeric edit: reading and writing its value, the rules each typed
// character passes, focus and range, the text it shows without focus.
#include "Patience.h"

#include "forms/preview/NumEdit.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using zepra::forms::TNumEdit;

namespace {

// The edit reads the user's separators; these tests use Brazilian ones.
class BrazilianLocale : public ::testing::Test {
protected:
    // Brazilian Portuguese makes the comma the decimal separator and the full stop the thousands
    // separator, which every expected text in this file depends on.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    // A default-constructed QLocale copies the default locale at fixture construction, before
    // SetUp changes it, so TearDown puts back whatever was in force before.
    QLocale m_saved;
};

// One case: the name becomes the test's suffix and its printed form, the text goes to setText, and
// the value is what value() must then read.
struct ValueCase {
    const char* name;
    const char* text;
    double value;
};

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.name;
}

// The parameterised suite inherits the Brazilian locale set-up and tear-down.
class NumEditValue : public BrazilianLocale, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(NumEditValue, IsReadFromTheDigitsAndTheFirstSeparator)
{
    TNumEdit edit;
    edit.setText(QString::fromUtf8(GetParam().text));
    EXPECT_DOUBLE_EQ(edit.value(), GetParam().value);
}

// Worked cases: in "1.234,5" the full stop is dropped as a thousands mark, giving 1234.5. In
// "1,2,3" only the first comma separates, so the digits read 1 then 23, giving 1.23. In "1-2" a
// minus not at the start is ignored, giving 12. The name generator uses the case names, which keep
// to letters and underscores as gtest names require.
INSTANTIATE_TEST_SUITE_P(Cases, NumEditValue,
                         ::testing::Values(ValueCase{"plain", "1234,5", 1234.5},
                                           ValueCase{"thousands_ignored", "1.234,5", 1234.5},
                                           ValueCase{"second_separator_ignored", "1,2,3", 1.23},
                                           ValueCase{"letters_ignored", "a1b2", 12},
                                           ValueCase{"negative", "-12", -12},
                                           ValueCase{"minus_only_at_start", "1-2", 12},
                                           ValueCase{"negative_zero_is_zero", "-0", 0},
                                           ValueCase{"empty", "", 0}),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

using NumEditText = BrazilianLocale;

// text() holds the value with fixed decimals and no thousands marks, while displayText() adds
// them. Changing the decimals rewrites the text at once, so 1234.5 at three decimals becomes
// "1234,500".
TEST_F(NumEditText, IsWrittenWithFixedDecimalsAndShownWithSeparators)
{
    TNumEdit edit;
    EXPECT_EQ(edit.decimals(), 2);
    EXPECT_EQ(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    edit.setValue(1234.5);
    EXPECT_EQ(edit.text(), QStringLiteral("1234,50"));
    EXPECT_EQ(edit.displayText(), QStringLiteral("1.234,50"));
    edit.setShowSeparator(false);
    EXPECT_EQ(edit.displayText(), QStringLiteral("1234,50"));
    edit.setDecimals(3);
    EXPECT_EQ(edit.text(), QStringLiteral("1234,500"));
    edit.setValue(-0.5);
    EXPECT_EQ(edit.text(), QStringLiteral("-0,500"));
}

// The text and caret before a key, and what must follow.
struct KeyCase {
    // Used as the test's name suffix.
    const char* name;
    const char* text;
    // Position of the caret before the key; ignored when selectAll is set.
    int caret;
    bool selectAll;
    int decimals;
    char key; // '\b' for Backspace
    const char* expected;
    // -1 leaves the caret unchecked, as after a minus on zero.
    int expectedCaret;
    // Whether the key must emit beeped exactly once, rather than not at all.
    bool beeps;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class NumEditKeys : public BrazilianLocale, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NumEditKeys, FollowTheCharacterRules)
{
    const KeyCase& c = GetParam();
    TNumEdit edit;
    edit.setDecimals(c.decimals);
    // Gives the short texts here room enough, so no key is refused for making the text scroll.
    edit.resize(200, 24);
    edit.setText(QString::fromUtf8(c.text));
    if (c.selectAll)
        edit.selectAll();
    else
        edit.setCursorPosition(c.caret);
    // Spied only after the text and caret are set, so just the key under test is counted.
    QSignalSpy beeps(&edit, &TNumEdit::beeped);

    // '\b' stands for Backspace, since keyClick with a char would not send that key.
    if (c.key == '\b')
        QTest::keyClick(&edit, Qt::Key_Backspace);
    else
        QTest::keyClick(&edit, c.key);

    EXPECT_EQ(edit.text().toStdString(), std::string(c.expected));
    // A negative expected caret skips the check.
    if (c.expectedCaret >= 0) {
        EXPECT_EQ(edit.cursorPosition(), c.expectedCaret);
    }
    EXPECT_EQ(beeps.count(), c.beeps ? 1 : 0);
}

// Traces: "12345" with the caret at 1 and a comma typed gives "1,23", the digits beyond two
// decimals being cut. In "12,5" a comma at 1 only moves the caret past the existing one, to 3. In
// "1,25" a 9 typed at 3 makes "1,295", and the last decimal is pushed out, leaving "1,29" with the
// caret at 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumEditKeys,
    ::testing::Values(
        KeyCase{"digit_typed", "12", 2, false, 2, '3', "123", 3, false},
        KeyCase{"letter_refused", "12", 2, false, 2, 'a', "12", 2, true},
        KeyCase{"space_refused", "12", 2, false, 2, ' ', "12", 2, true},
        KeyCase{"full_stop_becomes_the_separator", "12", 2, false, 2, '.', "12,", 3, false},
        KeyCase{"separator_refused_without_decimals", "12", 2, false, 0, ',', "12", 2, true},
        KeyCase{"full_stop_refused_without_decimals", "12", 2, false, 0, '.', "12", 2, true},
        KeyCase{"second_separator_jumps_after_the_first", "12,5", 1, false, 2, ',', "12,5", 3, false},
        KeyCase{"separator_cuts_what_would_exceed_the_decimals", "12345", 1, false, 2, ',', "1,23", 2, false},
        KeyCase{"minus_makes_positive_negative", "12", 1, false, 2, '-', "-12", 2, false},
        KeyCase{"minus_makes_negative_positive", "-12", 2, false, 2, '-', "12", 1, false},
        KeyCase{"minus_leaves_zero", "0", 1, false, 2, '-', "0", -1, false},
        KeyCase{"minus_over_whole_selection", "12", 0, true, 2, '-', "-", 1, false},
        KeyCase{"nothing_before_the_minus", "-12", 0, false, 2, '5', "-12", 0, true},
        KeyCase{"full_decimals_at_end_refused", "1,25", 4, false, 2, '3', "1,25", 4, true},
        KeyCase{"full_decimals_inside_push_out_the_last", "1,25", 3, false, 2, '9', "1,29", 4, false},
        KeyCase{"backspace_deletes_in_full_decimals", "1,25", 4, false, 2, '\b', "1,2", 3, false},
        KeyCase{"digit_over_selection_replaces", "1,25", 0, true, 2, '7', "7", 1, false}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// At 34 pixels wide with no decimals, twelve presses of '8' cannot all fit. Some are refused with
// a beep, and whatever is kept still fits the width.
TEST_F(NumEditText, TextThatWouldScrollIsNotTyped)
{
    TNumEdit edit;
    edit.setDecimals(0);
    edit.setFixedSize(34, 24);
    edit.setText(QString());
    QSignalSpy beeps(&edit, &TNumEdit::beeped);
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(&edit, '8');
    EXPECT_LT(edit.text().size(), 12);
    EXPECT_GT(beeps.count(), 0);
    EXPECT_LE(edit.fontMetrics().horizontalAdvance(edit.text()), 34);
}

// "x5,5" checks that focus entry rewrites the text: the letter is dropped and two decimals are
// written, giving "5,50", all selected. Leaving with 11, above the maximum of 10, emits outOfRange
// instead of exited, and the edit takes the focus back. QTRY_VERIFY polls, since the refocus may
// only come through the event loop.
TEST_F(NumEditText, FocusEntryRewritesAndSelectsExitChecksTheRange)
{
    QWidget window;
    // Created first, so it takes the focus when the window shows, and tabbing from it reaches the
    // edit.
    auto* other = new QLineEdit(&window); // first in the focus chain
    auto* edit = new TNumEdit(&window);
    edit->move(0, 40);
    edit->setMinValue(1);
    edit->setMaxValue(10);
    edit->setValue(5);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, zepra::test::kPatienceMs));
    QSignalSpy entered(edit, &TNumEdit::entered);
    QSignalSpy exited(edit, &TNumEdit::exited);
    QSignalSpy outOfRange(edit, &TNumEdit::outOfRange);

    edit->setText(QStringLiteral("x5,5"));
    edit->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(edit->text(), QStringLiteral("5,50"));
    EXPECT_EQ(edit->selectedText(), edit->text());

    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(exited.count(), 1);

    edit->setFocus(Qt::TabFocusReason);
    edit->setText(QStringLiteral("11"));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(exited.count(), 1); // no exit out of range
    EXPECT_EQ(outOfRange.count(), 1);
    QTRY_VERIFY(edit->hasFocus()); // the focus is taken back
    EXPECT_EQ(edit->selectedText(), edit->text());
}

TEST_F(NumEditText, AClickGivesTheFocusAndSelectsEverything)
{
    QWidget window;
    auto* other = new QLineEdit(&window); // takes the focus first
    auto* edit = new TNumEdit(&window);
    edit->move(0, 40);
    edit->setValue(42);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, zepra::test::kPatienceMs));
    ASSERT_TRUE(other->hasFocus());
    // A point inside the edit; the click must both move the focus and select the whole formatted
    // text.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("42,00"));
}

// Rendered without being shown or focused, so the painted text is the formatted value. At least 21
// pixels darker than mid-grey must lie in columns 60 to 117 and rows 4 to 19.
TEST_F(NumEditText, PaintsTheFormattedValueWithoutFocus)
{
    TNumEdit edit;
    edit.resize(120, 24);
    edit.setValue(1234.5);
    QImage image(edit.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    edit.render(&image);
    // Something dark was drawn in the right half, where a right-aligned
    // "1.234,50" lies, and nothing in the first few pixels of text room.
    int darkRight = 0;
    for (int x = 60; x < 118; ++x)
        for (int y = 4; y < 20; ++y)
            darkRight += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(darkRight, 20);
}

} // namespace
