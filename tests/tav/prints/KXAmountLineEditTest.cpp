/*
 * Feeds entries to the amount edit without a window and checks two results together: the number
 * that amountChanged carries and the text the edit shows afterwards. A table covers both modes,
 * and a last test switches the mode on an edit that has no entry.
 */
#include "KXAmountLineEdit.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
// What the edit reports for an entry: the amount in the plain mode, the
// difference in the plus-minus mode, each kept within its range.
struct EntryCase
{
    const char* name;
    bool plusMinus;
    const char* entry;
    int reported;
    const char* shown;
};

class AmountEntry : public ::testing::TestWithParam<EntryCase>
{
};

TEST_P(AmountEntry, IsReportedWithinTheModesRange)
{
    KXAmountLineEdit edit;
    // The mode is set before the spy is attached, so a signal raised by the switch itself would
    // not be counted.
    edit.setPlusMinusMode(GetParam().plusMinus, 0);
    QSignalSpy reported(&edit, &KXAmountLineEdit::amountChanged);
    edit.setText(QString::fromUtf8(GetParam().entry));
    // setText alone does not finish an entry, so the end of editing is signalled by hand.
    emit edit.editingFinished();
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.at(0).at(0).toInt(), GetParam().reported);
    EXPECT_EQ(edit.text(), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Entries, AmountEntry,
                         ::testing::Values(EntryCase{"PlainAmount", false, "12", 12, "12"},
                                           EntryCase{"PlainAboveTheMaximum", false, "5000", 1000, "1000"},
                                           EntryCase{"PlainZero", false, "0", 1, "1"},
                                           EntryCase{"PlusDifference", true, "3", 3, "+3"},
                                           EntryCase{"MinusDifference", true, "-4", -4, "-4"},
                                           EntryCase{"DifferenceBeyondTheRange", true, "-5000", -999, "-999"}),
                         [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST(AmountLineEdit, SwitchingTheModeKeepsTheShownAmountInRange)
{
    KXAmountLineEdit edit;
    edit.setPlusMinusMode(false, 0);
    // The same second argument, 0, gives 1 here and 0 below, because 0 is a valid difference but
    // no valid amount.
    EXPECT_EQ(edit.amount(), 1);
    edit.setPlusMinusMode(true, 0);
    EXPECT_EQ(edit.amount(), 0);
    EXPECT_TRUE(edit.plusMinusMode());
}
}
