/*
 * Checks what happens when the order wizard is cancelled, and how the user's reason for it is
 * recorded. The wizard tests open it over a main window, bring it to a certain state and call
 * cancelPressed(); then they read its visibility, the prompts and the last end-of-session request
 * in the server's journal. That request carries whether something was ordered and a number for the
 * reason. The last tests use the reason dialog alone, without wizard or server.
 */
#include "KXWizardFixture.h"

#include "KXAbortReasonChoiceDialog.h"
#include "KXCartFixture.h"
#include "KXCredentials.h"
#include "KXMainWindowHandle.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderWizardScreenProcessOrder.h"
#include "KXRequest.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QTextEdit>

namespace {
// The order wizard as the cart runs it: a child of the main window.
class ClosingTheWizard : public WizardAgainstLoopbackServer
{
protected:
    void SetUp() override
    {
        WizardAgainstLoopbackServer::SetUp();
        // Has to come before openWizard(), because the factory takes the wizard's parent from this
        // handle.
        KXMainWindowHandle::init(&mainWindow);
    }
    void TearDown() override
    {
        // The wizard's fixture goes first, while its parent window still exists. The handle is
        // cleared after that, before the member it points to is destroyed.
        WizardAgainstLoopbackServer::TearDown();
        KXMainWindowHandle::init(nullptr);
    }
    void openWizard(int inputSource, int deliveryType)
    {
        createWizard(inputSource, deliveryType);
        // The factory builds it over the main window.
        ASSERT_EQ(wizard->parentWidget(), &mainWindow);
        // Both windows are really shown, since the tests read isVisible() to tell a closed wizard
        // from one that stayed open.
        mainWindow.show();
        wizard->show();
    }
    void logIn() { ASSERT_FALSE(wizard->orderProcessor()->login(KXCredentials(ERIKA, PASSWORD)).errorOccurred()); }
    // Logged in and on the processing screen, whose declaration went out.
    void declarationTransmitted()
    {
        logIn();
        auto* processOrder = static_cast<KXOrderWizardScreenProcessOrder*>(
            screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenProcessOrder")));
        wizard->showPage(processOrder->widget());
        // The flag is set by hand, so the state after the declaration is reached without sending
        // an order.
        processOrder->setOrderDeclarationTransmitted(true);
    }
    QJsonObject lastEndOfSession() const
    {
        const QList<KXLoopbackJournal::Entry> ends = journalOf(QStringLiteral("endsession_request"));
        // An empty object gives undefined values, which equal neither false nor 0. A missing
        // request therefore cannot pass for an unordered session without a reason.
        return ends.isEmpty() ? QJsonObject() : ends.last().details;
    }

    QWidget mainWindow;
};
}

TEST_F(ClosingTheWizard, CancelBeforeAnOrderEndsTheSessionUnorderedAndCloses)
{
    openWizard(0, 1);
    logIn();
    // Counted after the login, so that only a request caused by the cancelling makes the
    // difference of one.
    const int endsBefore = journalOf(QStringLiteral("endsession_request")).size();

    wizard->cancelPressed();

    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(journalOf(QStringLiteral("endsession_request")).size(), endsBefore + 1);
    EXPECT_EQ(lastEndOfSession().value(QStringLiteral("ordered")), false);
    EXPECT_EQ(lastEndOfSession().value(QStringLiteral("abort_reason")), 0);
}

TEST_F(ClosingTheWizard, CancelAfterAnOrderShowsTheConfirmationAndStays)
{
    KXCartFixture cart;
    KXOrderItem* book = cart.add(1001);
    // Marks the book's shipping group as sent before the wizard opens. That alone turns the
    // cancelling into the end of a finished order.
    KXCartFixture::cart()->setOrderTransmitted(KXShippingGroupIdList{book->shippingGroupId()}, true);
    openWizard(0, 1);
    logIn();

    wizard->cancelPressed();

    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(currentScreenName(wizard.get()), QStringLiteral("KXOrderWizardScreenNetFinal"));
    EXPECT_EQ(lastEndOfSession().value(QStringLiteral("ordered")), true);
}

TEST_F(ClosingTheWizard, TheDiscWizardClosesWithoutARequest)
{
    openWizard(1, 0);
    logIn();
    // The login itself talks to the server, so the count starts after it.
    const int requestsBefore = server.journal().size();

    wizard->cancelPressed();

    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(server.journal().size(), requestsBefore);
}

TEST_F(ClosingTheWizard, NoReasonIsAskedBeforeTheDeclarationWentOut)
{
    openWizard(0, 1);
    logIn();

    wizard->cancelPressed();

    EXPECT_TRUE(promptsOfKind(KXPrompt::Dialog).isEmpty());
    // 0 means that nobody was asked; a dialog closed without an answer is reported as 1.
    EXPECT_EQ(lastEndOfSession().value(QStringLiteral("abort_reason")), 0);
}

namespace {
struct ReasonCase
{
    const char* name;
    // Empty: the dialog is closed without sending.
    QString reasonButton;
    int expectedType;
};

void PrintTo(const ReasonCase& reason, std::ostream* os)
{
    *os << reason.name;
}

class AbortReason : public ClosingTheWizard, public ::testing::WithParamInterface<ReasonCase>
{
};
}

TEST_P(AbortReason, TheUsersAnswerGoesWithTheEndOfTheSession)
{
    const ReasonCase& reason = GetParam();
    KXXTCIAbortReason taken;
    // Stands in for the user while the dialog would wait for input, so it has to be installed
    // before cancelPressed(). It works on the real dialog: choose a reason, type a text, accept.
    // Prompts of other kinds get the default answer.
    KXRequest::setAnswerer([&](const KXPrompt& prompt) {
        auto* dialog = qobject_cast<KXAbortReasonChoiceDialog*>(prompt.dialog);
        if (!dialog || reason.reasonButton.isEmpty())
            return KXRequest::defaultAnswer(prompt);
        dialog->findChild<QAbstractButton*>(reason.reasonButton)->click();
        dialog->findChild<QTextEdit*>(QStringLiteral("myUserTextEdit"))
            ->setPlainText(QStringLiteral("Karte abgelehnt"));
        return KXPromptAnswer::acceptedDialog();
    });
    openWizard(0, 1);
    declarationTransmitted();

    wizard->cancelPressed();

    // Exactly one dialog is required here, and the next line needs the list not to be empty.
    ASSERT_EQ(promptsOfKind(KXPrompt::Dialog).size(), 1);
    EXPECT_EQ(promptsOfKind(KXPrompt::Dialog).first().title, QStringLiteral("Abbruch der Bestellung"));
    EXPECT_EQ(lastEndOfSession().value(QStringLiteral("abort_reason")), reason.expectedType);
    EXPECT_EQ(lastEndOfSession().value(QStringLiteral("ordered")), false);
    EXPECT_FALSE(wizard->isVisible());
}

// For PaymentProblems the answerer clicks radioButtonPayment and the request must carry 32. With
// the empty name no button is clicked, the default answer applies and 1 is sent.
INSTANTIATE_TEST_SUITE_P(Answers, AbortReason,
                         ::testing::Values(ReasonCase{"ClosedWithoutSending", QString(), 1},
                                           ReasonCase{"PaymentProblems", QStringLiteral("radioButtonPayment"), 32},
                                           ReasonCase{"PersonalReason", QStringLiteral("radioButtonPersonally"), 16}),
                         [](const ::testing::TestParamInfo<ReasonCase>& info) { return std::string(info.param.name); });

namespace {
struct DialogCase
{
    const char* name;
    QString reasonButton;
    bool accepted;
    int type;
    QString text;
};

void PrintTo(const DialogCase& dialogCase, std::ostream* os)
{
    *os << dialogCase.name;
}

// Needs no server fixture, as the dialog turns its own state into a reason.
class AbortReasonDialog : public ::testing::TestWithParam<DialogCase>
{
};
}

TEST_P(AbortReasonDialog, TurnsTheAnswerIntoAReason)
{
    const DialogCase& answer = GetParam();
    KXAbortReasonChoiceDialog dialog(nullptr, Qt::WindowFlags());
    if (!answer.reasonButton.isEmpty())
        dialog.findChild<QAbstractButton*>(answer.reasonButton)->click();
    dialog.findChild<QTextEdit*>(QStringLiteral("myUserTextEdit"))->setPlainText(QStringLiteral("Zu langsam"));

    // Ends the dialog with a result directly, so no event loop has to run.
    dialog.done(answer.accepted ? QDialog::Accepted : QDialog::Rejected);

    EXPECT_EQ(dialog.abortReason().type(), answer.type);
    // The text depends on the result: accepted keeps "Zu langsam", rejected replaces it with the
    // dialog's fixed text, although the same words had been typed.
    EXPECT_EQ(dialog.abortReason().userText(), answer.text);
}

INSTANTIATE_TEST_SUITE_P(Answers, AbortReasonDialog,
                         ::testing::Values(DialogCase{"Sent", QStringLiteral("radioButtonLongUploadTime"), true, 2,
                                                      QStringLiteral("Zu langsam")},
                                           DialogCase{"ChosenButNotSent", QStringLiteral("radioButtonFrozenUpload"),
                                                      false, 1, QStringLiteral("Dialog closed / don't send")}),
                         [](const ::testing::TestParamInfo<DialogCase>& info) { return std::string(info.param.name); });

TEST(AbortReasonChoice, OkWaitsForAReason)
{
    KXAbortReasonChoiceDialog dialog(nullptr, Qt::WindowFlags());
    QAbstractButton* ok = nullptr;
    // The button is looked up by its label, so a change of that text has to be repeated here.
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("Fehlerbericht senden"))
            ok = button;
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());

    dialog.findChild<QAbstractButton*>(QStringLiteral("radioButtonOtherTechnicalProblems"))->click();

    EXPECT_TRUE(ok->isEnabled());
    // The type can be read as soon as a reason is chosen, before the dialog is finished.
    EXPECT_EQ(dialog.abortReasonType(), 8);
}
