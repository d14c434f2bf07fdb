/*
 * Pastes into a line edit by Ctrl+V with the e-mail block on and off, and checks both the text
 * that arrives and the pastingRefused signal. Typed text has to get in even while the block is on.
 */
#include "KXLineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
struct PasteCase
{
    const char* name;
    bool prevent;
    QString clipboard;
    // Empty beside a filled clipboard means that the paste is refused.
    QString expected;
};

class LineEditPaste : public ::testing::TestWithParam<PasteCase>
{
};
}

TEST_P(LineEditPaste, RefusesPastedEMailAddressesOnlyWhenAskedTo)
{
    QApplication::clipboard()->setText(GetParam().clipboard);
    KXLineEdit edit;
    edit.preventPastingOfEMailAddresses(GetParam().prevent);
    QSignalSpy refused(&edit, &KXLineEdit::pastingRefused);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    // Where the clipboard does not give back the text set above, the paste proves nothing.
    if (QApplication::clipboard()->text() != GetParam().clipboard)
        GTEST_SKIP() << "no clipboard on this platform";
    EXPECT_EQ(edit.text(), GetParam().expected);
    // AddressRefused expects no text from a filled clipboard, hence one signal; the other two
    // cases expect text, hence none.
    EXPECT_EQ(refused.count(), GetParam().expected.isEmpty() && !GetParam().clipboard.isEmpty() ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Clipboards, LineEditPaste,
    ::testing::Values(PasteCase{"AddressRefused", true, "maria@example.de", ""},
                      PasteCase{"OtherTextPasted", true, "Musterstraße 1", "Musterstraße 1"},
                      PasteCase{"AddressPastedWhenAllowed", false, "maria@example.de", "maria@example.de"}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

TEST(LineEditPaste, TypingAnAddressIsAlwaysPossible)
{
    KXLineEdit edit;
    edit.preventPastingOfEMailAddresses(true);
    QTest::keyClicks(&edit, "maria@example.de");
    EXPECT_EQ(edit.text(), "maria@example.de");
}
