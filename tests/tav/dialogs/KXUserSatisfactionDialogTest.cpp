/*
 * Covers the satisfaction dialog, first on its own and then as part of the feedback request. The
 * single tests check the order of the smileys, the page and height that follow a rating, and the
 * values left after closing without one. The last test sends a comment to a local HTTP server and
 * makes sure that the text arrives there while the log stays free of it. It changes an environment
 * variable, the account and the server address, all shared by the process, and undoes this before
 * its checks.
 */
#include "KXKeyAccount.h"
#include "KXLogger.h"
#include "KXPromptScript.h"
#include "KXRequestCommon.h"
#include "KXServerAddress.h"
#include "KXTestHttpServer.h"
#include "KXCrashReportSender.h"
#include "KXUserSatisfactionDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
struct SmileyPlaceCase
{
    int layoutVariant;
    int leftHappiness;
    int rightHappiness;
};

void PrintTo(const SmileyPlaceCase& c, std::ostream* os)
{
    *os << "variant " << c.layoutVariant;
}

// Asks the grid layout of the widget's parent, so the widget has to sit directly in such a grid.
// The column starts at -1, which matches no expected place if the grid does not know the widget.
int columnOf(QWidget* widget)
{
    auto* grid = qobject_cast<QGridLayout*>(widget->parentWidget()->layout());
    int row = 0;
    int column = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
    return column;
}
}

class SatisfactionSmileys : public ::testing::TestWithParam<SmileyPlaceCase>
{
};

TEST_P(SatisfactionSmileys, VariantTwoPutsTheHappySmileyLeft)
{
    const SmileyPlaceCase& c = GetParam();
    KXUserSatisfactionDialog dialog(nullptr, c.layoutVariant);
    EXPECT_EQ(columnOf(dialog.smileyButton(c.leftHappiness)), 0);
    EXPECT_EQ(columnOf(dialog.smileyButton(2)), 1);
    EXPECT_EQ(columnOf(dialog.smileyButton(c.rightHappiness)), 2);
}

// Variant 2 runs 3, 2, 1 from left to right and variant 0 runs 1, 2, 3. Button 2 is in the middle
// either way.
INSTANTIATE_TEST_SUITE_P(Variants, SatisfactionSmileys,
                         ::testing::Values(SmileyPlaceCase{2, 3, 1}, SmileyPlaceCase{0, 1, 3}));

namespace {
struct RatingCase
{
    int happiness;
    bool grows;
    // Whether the check box of the feedback page is expected not to be hidden.
    bool feedbackPage;
};

void PrintTo(const RatingCase& c, std::ostream* os)
{
    *os << "happiness " << c.happiness;
}
}

class SatisfactionRating : public ::testing::TestWithParam<RatingCase>
{
};

TEST_P(SatisfactionRating, SadAndNeutralLeadToTheTallerFeedbackPage)
{
    const RatingCase& c = GetParam();
    KXUserSatisfactionDialog dialog(nullptr, 2);
    // Gives the dialog a known height to grow from: ratings 1 and 2 take it from 300 to 450,
    // rating 3 leaves it at 300.
    dialog.resize(400, 300);
    dialog.smileyButton(c.happiness)->click();
    EXPECT_EQ(dialog.happyNess(), c.happiness);
    EXPECT_EQ(dialog.height(), c.grows ? 450 : 300);
    // The dialog is never shown, so isVisible() would be false throughout. isHidden() tells
    // whether the widget itself was hidden.
    EXPECT_EQ(dialog.findChild<QCheckBox*>()->isHidden(), !c.feedbackPage);
    EXPECT_FALSE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isHidden());
    EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Nein Danke"));
}

INSTANTIATE_TEST_SUITE_P(Ratings, SatisfactionRating,
                         ::testing::Values(RatingCase{1, true, true}, RatingCase{2, true, true},
                                           RatingCase{3, false, false}));

TEST(SatisfactionDialog, ClosedBeforeChoosingLeavesNoRating)
{
    KXUserSatisfactionDialog dialog(nullptr, 2);
    // OK appears only once a rating is chosen, so a dialog closed at this point can only be
    // rejected.
    EXPECT_TRUE(dialog.buttonBox()->button(QDialogButtonBox::Ok)->isHidden());
    dialog.reject();
    EXPECT_EQ(dialog.happyNess(), 0);
    EXPECT_TRUE(dialog.userComment().isEmpty());
    EXPECT_FALSE(dialog.requestAnswerFromSupport());
}

TEST(SatisfactionDialog, TheCommentReachesTheRequestButNeverTheLog)
{
    qputenv("TAV_SIMULATE_APPSTORE", "1");
    KXKeyAccount* account = KXKeyAccount::instance();
    // Store id and review address are kept here, because the account is shared and gets both back
    // further down.
    const QString id = account->keyAccountId();
    const QString storeId = account->storeId();
    const QUrl review = account->storeReviewUrl();
    account->set(id, QStringLiteral("store"), QUrl(QStringLiteral("review://store")));
    const QString comment = QStringLiteral("Mein Name ist Erika Muster");
    KXRequest::setAnswerer([&](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXUserSatisfactionDialog*>(prompt.dialog);
        // Other prompts that come up on the way are cancelled, so the script answers the
        // satisfaction dialog alone.
        if (!dialog)
            return KXPromptAnswer::cancelled();
        dialog->setHappyNess(1);
        dialog->setUserComment(comment);
        dialog->setRequestAnswerFromSupport(true);
        return KXPromptAnswer::acceptedDialog();
    });
    KXTestHttpServer server;
    const QUrl previousServer = KXServerAddress::baseUrl();
    KXServerAddress::setBaseUrl(server.baseUrl());
    // Both spies are connected before the question is asked, or signals sent during that call
    // would be lost.
    QSignalSpy sent(KXCrashReportSender::instance(), &KXCrashReportSender::reportSent);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    KXRequestCommon::instance()->askForUserSatisfactionFeedbackIfNecessary(QStringLiteral("1"), QStringLiteral("a@b.de"));
    qunsetenv("TAV_SIMULATE_APPSTORE");
    KXPromptScript::reset();
    // The report may have gone out already, and wait() notices new signals only. The count is
    // therefore looked at first, which saves waiting ten seconds for nothing.
    const bool answered = sent.count() > 0 || sent.wait(10000);
    // Address and account are restored before the first ASSERT, since a failing one leaves the
    // test at once and would pass the changed values on to later tests.
    KXServerAddress::setBaseUrl(previousServer);
    account->set(id, storeId, review);
    ASSERT_TRUE(answered);
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests().first().body.contains("comment:Mein Name ist Erika Muster"));
    // Makes sure that something was logged at all, as the loop below would pass on an empty log.
    ASSERT_GE(logged.count(), 2);
    for (const QList<QVariant>& line : logged)
        EXPECT_FALSE(line.at(0).toString().contains(QStringLiteral("Erika"))) << line.at(0).toString().toStdString();
}
