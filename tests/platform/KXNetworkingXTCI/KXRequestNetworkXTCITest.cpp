#include "KXNetworkingResult.h"
#include "KXRequest.h"
#include "KXRequestNetworkXTCI.h"

#include <gtest/gtest.h>

struct BouncedCase
{
    const char* name;
    bool mayChange;
    QMessageBox::StandardButton answer;
    bool wantsToChange;
    KXPrompt::Kind shown;
};

void PrintTo(const BouncedCase& row, std::ostream* os)
{
    *os << row.name;
}

class BouncedAddressPrompt : public ::testing::TestWithParam<BouncedCase>
{
protected:
    void SetUp() override { KXRequest::clearRecording(); }
};

TEST_P(BouncedAddressPrompt, AsksOnlyWhenTheAddressMayChange)
{
    KXRequest::queueAnswer(KXPromptAnswer::pressed(GetParam().answer));

    const bool wantsToChange =
        KXRequestNetworkXTCI::instance()->showEmailBouncedMessage(QStringLiteral("kim@example.com"), GetParam().mayChange);

    EXPECT_EQ(wantsToChange, GetParam().wantsToChange);
    ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(KXRequest::recordedPrompts().first().kind, GetParam().shown);
    EXPECT_TRUE(KXRequest::recordedPrompts().first().text.contains(QStringLiteral("kim@example.com")));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BouncedAddressPrompt,
    ::testing::Values(BouncedCase{"ChangeWanted", true, QMessageBox::Yes, true, KXPrompt::YesNoQuestion},
                      BouncedCase{"ChangeDeclined", true, QMessageBox::No, false, KXPrompt::YesNoQuestion},
                      BouncedCase{"ChangeNotAllowed", false, QMessageBox::Ok, false, KXPrompt::Warning}),
    [](const ::testing::TestParamInfo<BouncedCase>& info) { return std::string(info.param.name); });

TEST(DuplicateOrderPrompt, OnlyCodeTenIsHandled)
{
    KXRequest::clearRecording();

    EXPECT_FALSE(KXRequestNetworkXTCI::instance()->handleDuplicateOrderError(
        KXNetworkingResult(KXNetworkingError(20), QDomElement())));
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
    EXPECT_TRUE(KXRequestNetworkXTCI::instance()->handleDuplicateOrderError(
        KXNetworkingResult(KXNetworkingError(10), QDomElement())));
    EXPECT_EQ(KXRequest::recordedPrompts().size(), 1);
}
