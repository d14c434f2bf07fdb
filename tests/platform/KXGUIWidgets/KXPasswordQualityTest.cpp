/*
 * Rates sample passwords against one fixed person and checks the quality together with the number
 * of hints, then checks that the display widget passes such hints on by signal, once for each
 * setData call.
 */
#include "KXPasswordQualityDisplayWidget.h"
#include "KXPasswordQualityEvaluator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
struct QualityCase
{
    const char* name;
    QString password;
    KXPasswordQualityEvaluator::Quality quality;
    int hints;
};

class PasswordQuality : public ::testing::TestWithParam<QualityCase>
{
};
}

TEST_P(PasswordQuality, EveryBrokenRuleCostsQualityAndGivesAHint)
{
    // Address and names are the same in every case, so a password fails on them only by containing
    // them.
    const KXPasswordQualityEvaluator rated(GetParam().password, "maria.muster@example.de", "Maria", "Muster");
    EXPECT_EQ(rated.quality(), GetParam().quality);
    EXPECT_EQ(rated.improvementHints().size(), GetParam().hints) << qPrintable(rated.improvementHints().join("|"));
}

// One hint goes with Medium, except for the five characters of "Zq7#v", where it already means
// Weak. The empty password has its own quality and no hints. "X1!maria.musterY" holds the part
// before the @ and, ignoring case, both names, yet gets a single hint.
INSTANTIATE_TEST_SUITE_P(
    Passwords, PasswordQuality,
    ::testing::Values(QualityCase{"Empty", "", KXPasswordQualityEvaluator::Empty, 0},
                      QualityCase{"AllRules", "Zq7#vLp2!x", KXPasswordQualityEvaluator::Strong, 0},
                      QualityCase{"NoSpecialCharacter", "Zq7vLp2xw", KXPasswordQualityEvaluator::Medium, 1},
                      QualityCase{"TooShortWhateverElse", "Zq7#v", KXPasswordQualityEvaluator::Weak, 1},
                      QualityCase{"OnlyLowerCase", "abcdefghij", KXPasswordQualityEvaluator::Weak, 3},
                      QualityCase{"HoldsTheLastName", "Muster#2024", KXPasswordQualityEvaluator::Medium, 1},
                      QualityCase{"HoldsTheEMailName", "X1!maria.musterY", KXPasswordQualityEvaluator::Medium, 1}),
    [](const ::testing::TestParamInfo<QualityCase>& info) { return std::string(info.param.name); });

TEST(PasswordQualityDisplay, AnswersEveryDataChangeWithTheHintsEvenWhenTheyStayTheSame)
{
    KXPasswordQualityDisplayWidget display;
    QSignalSpy hints(&display, &KXPasswordQualityDisplayWidget::improvementHintsChanged);
    display.setData("abc", "", "", "");
    display.setData("abc", "", "", "");
    ASSERT_EQ(hints.count(), 2);
    EXPECT_EQ(hints[0][0], hints[1][0]);
    EXPECT_TRUE(hints[0][0].toString().contains("<br>"));
    display.setData("Zq7#vLp2!x", "", "", "");
    // A password without hints is answered as well, with an empty text in place of the earlier
    // one.
    EXPECT_EQ(hints.last()[0].toString(), QString());
    EXPECT_EQ(display.quality(), KXPasswordQualityEvaluator::Strong);
}
