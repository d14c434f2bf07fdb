/*
 * Checks two prompts of the order dialogue without a user: the one for a bounced e-mail address
 * and the one for a duplicate order. Each test queues the button to be pressed, calls the method
 * and compares its return value and the recorded prompts with a table row. The recording in
 * KXRequest is static and shared, so each test clears it first.
 */
#include "KXNetworkingResult.h"
#include "KXRequest.h"
#include "KXRequestNetworkXTCI.h"

#include <gtest/gtest.h>

struct BouncedCase
{
    const char* name;
    // Decides the kind of prompt: a question if the address may change, otherwise a warning that
    // can only be acknowledged.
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
    // Has to be queued before the call, which shows its prompt and evaluates the answer before it
    // returns.
    KXRequest::queueAnswer(KXPromptAnswer::pressed(GetParam().answer));

    const bool wantsToChange =
        KXRequestNetworkXTCI::instance()->showEmailBouncedMessage(QStringLiteral("kim@example.com"), GetParam().mayChange);

    EXPECT_EQ(wantsToChange, GetParam().wantsToChange);
    // ASSERT, because first() on an empty list is undefined.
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

// In a row with no prompts the answer is not queued and has no effect.
struct DuplicateCase
{
    const char* name;
    int code;
    QMessageBox::StandardButton answer;
    bool sendAgain;
    int prompts;
};

class DuplicateOrderPrompt : public ::testing::TestWithParam<DuplicateCase>
{
};

// Only a duplicate (code 10) asks; "Ja" sends the order once more.
TEST_P(DuplicateOrderPrompt, AsksOnlyForCodeTenAndAnswersTheUsersChoice)
{
    KXRequest::clearRecording();
    // Queued only when a prompt is expected, so no answer is left over for a later test.
    if (GetParam().prompts)
        KXRequest::queueAnswer(KXPromptAnswer::pressed(GetParam().answer));

    // The empty element is enough, as the decision rests on the error code alone.
    EXPECT_EQ(KXRequestNetworkXTCI::instance()->handleDuplicateOrderError(
                  KXNetworkingResult(KXNetworkingError(GetParam().code), QDomElement())),
              GetParam().sendAgain);
    ASSERT_EQ(KXRequest::recordedPrompts().size(), GetParam().prompts);
    if (GetParam().prompts)
        EXPECT_EQ(KXRequest::recordedPrompts().first().objectName, QStringLiteral("DlgDuplicateOrder"));
}

// The first row has Yes as its answer and still expects false: code 20 shows no prompt, so there
// is nothing to agree to.
INSTANTIATE_TEST_SUITE_P(
    Answers, DuplicateOrderPrompt,
    ::testing::Values(DuplicateCase{"OtherCode", 20, QMessageBox::Yes, false, 0},
                      DuplicateCase{"Yes", 10, QMessageBox::Yes, true, 1},
                      DuplicateCase{"No", 10, QMessageBox::No, false, 1}),
    [](const ::testing::TestParamInfo<DuplicateCase>& info) { return std::string(info.param.name); });
