/*
 * Drives the shared questions and messages of KXRequestCommon without a person at the screen.
 * Where the answer matters a test scripts it first, then calls the function and checks the
 * returned value, the recorded prompt, the stored settings or the log lines. The fixtures build on
 * PromptCatalogue, whose TearDown clears the script and the cart, since both are process-wide
 * state that the next test would otherwise inherit. German texts are compared literally, so a
 * changed wording has to be changed here too.
 */
#include "KXArticleCatalogue.h"
#include "KXCoupon.h"
#include "KXGUISettings.h"
#include "KXGeneralSettings.h"
#include "KXKeyAccount.h"
#include "KXLogger.h"
#include "KXNetworkingError.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXPromptScript.h"
#include "KXRequestCommon.h"
#include "KXUserSatisfactionDialog.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

class PromptCatalogue : public ::testing::Test
{
protected:
    // A fixture that overrides this has to call it itself, as SatisfactionFeedback does, because
    // the override replaces it.
    void TearDown() override
    {
        // The recorded prompts go with the script: NonCouponErrorShowsNothing expects an empty
        // record, and a prompt left over from an earlier test would fail it.
        KXPromptScript::reset();
        // The number of positions in the cart decides between the singular and the plural coupon
        // text, so positions left behind would change the wording a later test sees.
        KXOrderGroup::instance()->removeAll();
    }
    KXRequestCommon* catalogue = KXRequestCommon::instance();

    // Needs at least one recorded prompt, since QList::last() must not be called on an empty list.
    KXPrompt lastPrompt() const { return KXRequest::recordedPrompts().last(); }
};

TEST_F(PromptCatalogue, ReallyQuitDiscardingTheCartQuitsWithoutSaving)
{
    KXPromptScript::answerWithChoice(QStringLiteral("Warenkorb verwerfen"));
    // Starts as the opposite of the expected result, so the false below has to come from
    // reallyQuit. The second call then starts from that false and has to turn it back to true.
    bool saveCart = true;
    EXPECT_TRUE(catalogue->reallyQuit(saveCart));
    EXPECT_FALSE(saveCart);

    KXPromptScript::answerWithChoice(QStringLiteral("Warenkorb speichern"));
    EXPECT_TRUE(catalogue->reallyQuit(saveCart));
    EXPECT_TRUE(saveCart);
    EXPECT_EQ(lastPrompt().text, QStringLiteral("Es befinden sich noch Produkte im Warenkorb."));
}

TEST_F(PromptCatalogue, ReallyQuitCancelledStaysAndLeavesSaveCartAlone)
{
    // One answerer serves both calls below. The flag is tried with true and with false on entry,
    // since a function that wrote a fixed value on cancelling would pass one of them by chance.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    bool saveCart = true;
    EXPECT_FALSE(catalogue->reallyQuit(saveCart));
    EXPECT_TRUE(saveCart);
    bool notSaved = false;
    EXPECT_FALSE(catalogue->reallyQuit(notSaved));
    EXPECT_FALSE(notSaved);
}

// Two choices only: the way back is cancelling the question.
TEST_F(PromptCatalogue, ReallyQuitOffersSavingAndDiscardingTheCartAsTheQuitQuestion)
{
    bool saveCart = true;
    KXPromptScript::answerWithChoice(QStringLiteral("Warenkorb speichern"));
    catalogue->reallyQuit(saveCart);
    const KXPrompt prompt = lastPrompt();
    EXPECT_EQ(prompt.kind, KXPrompt::ExclusiveChoice);
    EXPECT_EQ(prompt.title, KXRequest::attentionString());
    EXPECT_EQ(prompt.extraText, QStringLiteral("Wenn Sie das Programm jetzt verlassen wollen, können Sie den "
                                               "aktuellen Warenkorb speichern."));
    EXPECT_EQ(prompt.options, 2);
    // ASSERT rather than EXPECT: with any other number of choices the test ends here instead of
    // reading past the list in at(0) or at(1).
    ASSERT_EQ(prompt.choices.size(), 2);
    EXPECT_EQ(prompt.choices.at(0).label, QStringLiteral("Warenkorb speichern"));
    EXPECT_EQ(prompt.choices.at(1).label, QStringLiteral("Warenkorb verwerfen"));
}

// The flag given with the choice settles whether the answer is also stored. Cancelling returns 0
// and leaves the stored 0; choosing with true returns 2 and stores 2; choosing with false returns
// 1 while 2 stays stored. That last call also shows that a stored decision does not replace
// asking.
TEST_F(PromptCatalogue, CrashLogQuestionCancelledDecidesNothingAndStoresNothing)
{
    KXGUISettings::instance()->setSendCrashLogsDecision(KXDecision(0));
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    EXPECT_EQ(catalogue->sendCrashLogQuestion(), KXDecision(0));
    EXPECT_EQ(KXGUISettings::instance()->sendCrashLogsDecision(), KXDecision(0));
    EXPECT_EQ(lastPrompt().objectName, QStringLiteral("crashReportChoiceDialog"));

    KXPromptScript::answerWithChoice(QStringLiteral("Nicht senden"), true);
    EXPECT_EQ(catalogue->sendCrashLogQuestion(), KXDecision(2));
    EXPECT_EQ(KXGUISettings::instance()->sendCrashLogsDecision(), KXDecision(2));

    KXPromptScript::answerWithChoice(QStringLiteral("Fehlerbericht senden"), false);
    EXPECT_EQ(catalogue->sendCrashLogQuestion(), KXDecision(1));
    EXPECT_EQ(KXGUISettings::instance()->sendCrashLogsDecision(), KXDecision(2));
}

struct PaperCase
{
    std::function<bool(KXRequestCommon*)> ask;
    const char* choice;  // nullptr: cancelled
    bool result;
};

class PaperQualityQuestion : public PromptCatalogue, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperQualityQuestion, SwitchesOnlyOnTheExplicitChoice)
{
    if (GetParam().choice)
        KXPromptScript::answerWithChoice(QString::fromUtf8(GetParam().choice));
    else
        KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    EXPECT_EQ(GetParam().ask(catalogue), GetParam().result);
}

const auto toPremium = [](KXRequestCommon* c) { return c->askChangeToPremium(); };
const auto toStandard = [](KXRequestCommon* c) { return c->askChangeToStandard(); };

// Three outcomes for each of the two questions: the switch gives true, while the way back and
// cancelling both give false, so a cancelled question has the same result as a refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaperQualityQuestion,
    ::testing::Values(PaperCase{toPremium, "Wechsel zu Fotopapier Premium", true},
                      PaperCase{toPremium, "Zurück zum Warenkorb Fotopapier Standard", false},
                      PaperCase{toPremium, nullptr, false},
                      PaperCase{toStandard, "Wechsel zu Fotopapier Standard", true},
                      PaperCase{toStandard, "Zurück zum Warenkorb Fotopapier Premium", false},
                      PaperCase{toStandard, nullptr, false}));

struct ButtonCase
{
    // Becomes the last part of the GoogleTest name, so it has to be unique in the table and free
    // of spaces and hyphens.
    const char* name;
    std::function<bool(KXRequestCommon*)> ask;
    QMessageBox::StandardButton pressed;
    bool result;
    const char* text;
};

class PromptAnswers : public PromptCatalogue, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(PromptAnswers, PressedButtonGivesTheResult)
{
    KXRequest::queueAnswer(KXPromptAnswer::pressed(GetParam().pressed));
    EXPECT_EQ(GetParam().ask(catalogue), GetParam().result);
    EXPECT_EQ(lastPrompt().text, QString::fromUtf8(GetParam().text));
}

// Refusal has no common button: it is No for overwriting and for removing a product, Abort for the
// payment and the slipcase, Cancel for the blank disc. askRemoveSomeImagesFromOrderOK has two
// texts: "a.jpg" is put into the sentence, while an empty name makes it ask about "diese Fotos".
INSTANTIATE_TEST_SUITE_P(
    Cases, PromptAnswers,
    ::testing::Values(
        ButtonCase{"OverwriteIsoYes", [](KXRequestCommon* c) { return c->askOverWriteIso("/tmp/a.iso"); },
                   QMessageBox::Yes, true,
                   "Es liegt bereits eine ISO Datei an dem angegebenen Pfad. Möchten Sie diese ISO Datei überschreiben?"},
        ButtonCase{"OverwriteIsoNo", [](KXRequestCommon* c) { return c->askOverWriteIso("/tmp/a.iso"); },
                   QMessageBox::No, false,
                   "Es liegt bereits eine ISO Datei an dem angegebenen Pfad. Möchten Sie diese ISO Datei überschreiben?"},
        ButtonCase{"RetryPayment", [](KXRequestCommon* c) { return c->retryFormBasedPayment(); }, QMessageBox::Retry,
                   true, "Die Zahlung wurde abgebrochen. Wollen Sie es noch einmal versuchen?"},
        ButtonCase{"AbortPayment", [](KXRequestCommon* c) { return c->retryFormBasedPayment(); }, QMessageBox::Abort,
                   false, "Die Zahlung wurde abgebrochen. Wollen Sie es noch einmal versuchen?"},
        ButtonCase{"BlankCDOk", [](KXRequestCommon* c) { return c->insertBlankCD(700); }, QMessageBox::Ok, true,
                   "Bitte legen Sie einen CD oder DVD Rohling mit mindestens 700 MB Kapazität ein."},
        ButtonCase{"BlankCDCancel", [](KXRequestCommon* c) { return c->insertBlankCD(700); }, QMessageBox::Cancel,
                   false, "Bitte legen Sie einen CD oder DVD Rohling mit mindestens 700 MB Kapazität ein."},
        ButtonCase{"RemoveSomeNamed", [](KXRequestCommon* c) { return c->askRemoveSomeImagesFromOrderOK("a.jpg"); },
                   QMessageBox::Yes, true, "<qt>Wollen Sie wirklich alle  Fotos a.jpg aus der Bestellung entfernen?</qt>"},
        ButtonCase{"RemoveSomeUnnamed", [](KXRequestCommon* c) { return c->askRemoveSomeImagesFromOrderOK(""); },
                   QMessageBox::Yes, true, "<qt>Wollen Sie diese Fotos wirklich aus der Bestellung entfernen?</qt>"},
        ButtonCase{"RemoveProductNo", [](KXRequestCommon* c) { return c->askRemoveFromOrderOK(); }, QMessageBox::No,
                   false, "<qt>Wollen Sie das Produkt wirklich aus der Bestellung entfernen?</qt>"},
        ButtonCase{"RemoveSlipcaseDelete", [](KXRequestCommon* c) { return c->askRemoveSlipcaseFromOrderOK(); },
                   QMessageBox::Yes, true,
                   "Möchten Sie den personalisierten Schuber wirklich aus dem Warenkorb löschen? Ihre Gestaltung geht "
                   "verloren."},
        ButtonCase{"RemoveSlipcaseAbort", [](KXRequestCommon* c) { return c->askRemoveSlipcaseFromOrderOK(); },
                   QMessageBox::Abort, false,
                   "Möchten Sie den personalisierten Schuber wirklich aus dem Warenkorb löschen? Ihre Gestaltung geht "
                   "verloren."},
        ButtonCase{"RedeemCoupon", [](KXRequestCommon* c) { return c->askRedeemCouponCode("XMAS"); },
                   QMessageBox::Yes, true,
                   "Sie haben den Gutschein „XMAS“ eingeben, aber noch nicht eingelöst.\nMöchten Sie den Gutschein "
                   "jetzt einlösen?"}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// No answer is scripted here. The remove question then gives false with No as its default button,
// whereas the slipcase offer gives true.
TEST_F(PromptCatalogue, DefaultsOfTheRemoveQuestionsAreNoAndOfTheSlipcaseOfferItsButton)
{
    EXPECT_FALSE(catalogue->askRemoveImagesFromOrderOK());
    EXPECT_EQ(lastPrompt().defaultButton, QMessageBox::No);
    // Created after the first question, so the single line counted below belongs to askAddSlipcase
    // alone.
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    EXPECT_TRUE(catalogue->askAddSlipcase());
    EXPECT_EQ(lastPrompt().buttonLabels.first(), QStringLiteral("Jetzt gestalten"));
    ASSERT_EQ(logged.count(), 1);
    EXPECT_EQ(logged.at(0).at(0).toString(), QStringLiteral("SlipCaseAddDialog ACTION:close VALUE:1"));
}

class UnusedCoupon : public PromptCatalogue
{
protected:
    void SetUp() override
    {
        KXArticleCatalogue* articles = KXArticleCatalogue::instance();
        // The expected product list shows this group name in brackets behind the print article;
        // the listed articles registered with 1 appear without a group.
        articles->addShippingGroup(2, QStringLiteral("Fotoabzüge"));
        articles->add(KXArticle(501, QStringLiteral("Abzug 10x15"), 0x8000, 2));
        articles->add(KXArticle(601, QStringLiteral("Wandbild"), 0x40000, 1));
        articles->add(KXArticle(101, QStringLiteral("Album"), 0x1, 1));
        // Registered with a last argument of 0 and left out of the expected list, although the
        // coupon in the test names its number.
        articles->add(KXArticle(102, QStringLiteral("Geheim"), 0x1, 1, KXMoney(), 0));
    }

    // Adds the same article once per position with a quantity of 1. fillCart(2) is enough for the
    // plural text, fillCart(1) gives the singular.
    void fillCart(int positions)
    {
        for (int i = 0; i < positions; ++i)
            KXOrderGroup::instance()->addItem(nullptr, KXArticle::createFromArticleId(101), 1);
    }
};

TEST_F(UnusedCoupon, NonCouponErrorShowsNothing)
{
    catalogue->warnUnusedCoupon(KXNetworkingError(20), QStringLiteral("X"), KXCoupon());
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
}

TEST_F(UnusedCoupon, WrongProductsListsValidOnesSortedWithoutDuplicatesInPlural)
{
    fillCart(2);
    KXCoupon coupon(QStringLiteral("SPRING"));
    // Five numbers become three lines: the second 601 is dropped as a duplicate and 102 is left
    // out. The rest is ordered by visible name and not by number, which gives 501, 101, 601 for
    // Abzug, Album and Wandbild.
    coupon.setArticleIds({601, 501, 101, 601, 102});
    catalogue->warnUnusedCoupon(KXNetworkingError(74), QStringLiteral("SPRING"), coupon);

    const KXPrompt prompt = lastPrompt();
    EXPECT_EQ(prompt.text, QStringLiteral("Der von Ihnen eingegebene Gutschein „SPRING“ kann für diese Bestellung nicht "
                                          "verwendet werden.\n\nDer Gutschein gilt nicht für die bestellten Produkte.\n"));
    EXPECT_EQ(prompt.details, QStringLiteral("Der Gutschein gilt nur für folgende Produkte:\n"
                                             "• Abzug 10x15 (Fotoabzüge)\n• Album\n• Wandbild"));
    EXPECT_EQ(prompt.title, KXRequest::attentionString());
}

TEST_F(UnusedCoupon, WrongProductWithOnePositionUsesTheSingular)
{
    fillCart(1);
    catalogue->warnUnusedCoupon(KXNetworkingError(74), QStringLiteral("A"), KXCoupon(QStringLiteral("A")));
    EXPECT_TRUE(lastPrompt().text.contains(QStringLiteral("Der Gutschein gilt nicht für das bestellte Produkt.")));
}

TEST_F(UnusedCoupon, MinimumValueIsShownPositiveAndMinimumQuantityAsNumber)
{
    KXCoupon coupon(QStringLiteral("B"));
    // Both limits are set on the one coupon, so the error code alone decides which is mentioned:
    // 73 the value, 71 the quantity. The value is given as a negative amount in cents, and -2500
    // has to appear as 25,00 € without the sign.
    coupon.setMinimumSpentValue(KXMoney(-2500));
    coupon.setMinimumQuantity(3);
    catalogue->warnUnusedCoupon(KXNetworkingError(73), QStringLiteral("B"), coupon);
    // The reason ends the text, after the opening sentence with the code. A no-break space stands
    // between amount and currency sign, so a plain space would not match.
    EXPECT_TRUE(lastPrompt().text.endsWith(QStringLiteral("Der Mindestbestellwert von 25,00\u00a0€ wurde nicht erreicht.\n")))
        << lastPrompt().text.toStdString();
    catalogue->warnUnusedCoupon(KXNetworkingError(71), QStringLiteral("B"), coupon);
    EXPECT_TRUE(lastPrompt().text.endsWith(QStringLiteral("Die Mindestbestellmenge von 3 Stück wurde nicht erreicht.\n")));
}

// Stands in for the desktop's browser.
class UrlReceiver : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices finds this slot by name at run time, so the name has to match the string
    // given to setUrlHandler. The lookup also needs Q_OBJECT and the moc include in this source
    // file.
    void open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

class SatisfactionFeedback : public PromptCatalogue
{
protected:
    void SetUp() override
    {
        // With this variable set the question is due even if nothing was ordered today; the last
        // test of this fixture removes it to check the ordinary rule.
        qputenv("TAV_SIMULATE_APPSTORE", "1");
        KXKeyAccount::instance()->set(QStringLiteral("1"), QStringLiteral("store"),
                                      QUrl(QStringLiteral("review://store/page")));
        QDesktopServices::setUrlHandler(QStringLiteral("review"), &receiver, "open");
    }
    void TearDown() override
    {
        qunsetenv("TAV_SIMULATE_APPSTORE");
        // Removed while the receiver still exists: GoogleTest runs TearDown before it destroys the
        // fixture and its members.
        QDesktopServices::unsetUrlHandler(QStringLiteral("review"));
        PromptCatalogue::TearDown();
    }

    // Enters happiness and comment into the dialog itself before accepting or cancelling, so the
    // code under test has to read them from there. The tests use 3 for happy, 2 for neutral and 1
    // for unhappy.
    static void answerDialog(int happiness, bool accept, const QString& comment = QString())
    {
        // Captured by value, because the answerer is called after this function has returned.
        KXRequest::setAnswerer([happiness, accept, comment](const KXPrompt& prompt) {
            auto* dialog = qobject_cast<KXUserSatisfactionDialog*>(prompt.dialog);
            if (dialog) {
                dialog->setHappyNess(happiness);
                dialog->setUserComment(comment);
            }
            return accept ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
        });
    }

    UrlReceiver receiver;
};

TEST_F(SatisfactionFeedback, HappyAcceptedOpensStoreReviewAndIsAskedAgainWhenSimulated)
{
    answerDialog(3, true);
    catalogue->askForUserSatisfactionFeedbackIfNecessary(QStringLiteral("1"), QStringLiteral("a@b.de"));
    catalogue->askForUserSatisfactionFeedbackIfNecessary(QStringLiteral("1"), QStringLiteral("a@b.de"));
    EXPECT_EQ(receiver.opened.size(), 2);
    EXPECT_TRUE(catalogue->feedbackAsked());
    EXPECT_EQ(KXGeneralSettings::instance()->userSatisfaction(), 3);
}

TEST_F(SatisfactionFeedback, NeutralOpensNothingAndCancelledStoresTheNegative)
{
    answerDialog(2, true);
    catalogue->askForUserSatisfactionFeedbackIfNecessary(QString(), QString());
    EXPECT_TRUE(receiver.opened.isEmpty());
    answerDialog(1, false);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
    catalogue->askForUserSatisfactionFeedbackIfNecessary(QString(), QString());
    // Cancelling keeps the mark that was set but stores it negated, 1 as -1. The log line shows
    // the plain 1 together with COMPLETED:0.
    EXPECT_EQ(KXGeneralSettings::instance()->userSatisfaction(), -1);
    ASSERT_EQ(logged.count(), 3);
    EXPECT_EQ(logged.at(1).at(0).toString(),
              QStringLiteral("DLG:askForUserSatisfactionFeedback ACTION:askForSatisfaction COMPLETED:0 DIRECTION:2 "
                             "SATISFACTION:1 COMMENT:"));
}

// The usage data tell that there was a comment, never its words, whether
// the user sent the feedback or cancelled it.
TEST_F(SatisfactionFeedback, TheUsageLogTellsThatThereIsACommentButNotItsWords)
{
    for (const bool accept : {true, false}) {
        answerDialog(1, accept, QStringLiteral("Anna Muster, Tel. 0123 456"));
        // A new spy for each pass, so the lines of the accepted run cannot satisfy the check of
        // the cancelled one.
        QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);
        catalogue->askForUserSatisfactionFeedbackIfNecessary(QString(), QString());
        QStringList lines;
        for (const QList<QVariant>& line : logged)
            lines << line.at(0).toString();
        EXPECT_TRUE(lines.contains(QStringLiteral("DLG:askForUserSatisfactionFeedback ACTION:askForSatisfaction "
                                                  "COMPLETED:%1 DIRECTION:2 SATISFACTION:1 COMMENT:given")
                                       .arg(accept ? 1 : 0)))
            << lines.join(QLatin1Char('\n')).toStdString();
        // The lines are joined so that the words are looked for in whatever was logged, not just
        // in the feedback line.
        EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Anna")))
            << lines.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(SatisfactionFeedback, NotDueWithoutSimulationWhenNothingWasOrderedToday)
{
    qunsetenv("TAV_SIMULATE_APPSTORE");
    // A willing answer is ready, so an empty record means that the question was not asked and not
    // that it was refused.
    answerDialog(3, true);
    catalogue->askForUserSatisfactionFeedbackIfNecessary(QString(), QString());
    EXPECT_TRUE(KXRequest::recordedPrompts().isEmpty());
}

#include "KXRequestCommonTest.moc"

// A cart restored only in part: the sentence every user gets, then what was
// left out and where the file was kept.
TEST_F(PromptCatalogue, RestoreCartFailedAsksForNewPricesAndNamesWhatWasLeftOut)
{
    catalogue->showRestoreCartFailedWarning({QStringLiteral("Fotobuch A4"), QStringLiteral("Kalender")},
                                            QStringLiteral("/daten/shopcart/shopcart.vbk.aside"));
    const KXPrompt prompt = lastPrompt();
    EXPECT_EQ(prompt.kind, KXPrompt::Warning);
    EXPECT_EQ(prompt.title, KXRequest::attentionString());
    EXPECT_TRUE(prompt.text.startsWith(QStringLiteral(
        "Der Warenkorb konnte nicht vollständig wieder hergestellt werden. Bitte aktualisieren Sie die Preise und "
        "starten die Software danach neu.")))
        << prompt.text.toStdString();
    // Position and layout of what follows the fixed sentence are left open; the two product names
    // and the path just have to be there.
    EXPECT_TRUE(prompt.text.contains(QStringLiteral("Fotobuch A4")));
    EXPECT_TRUE(prompt.text.contains(QStringLiteral("Kalender")));
    EXPECT_TRUE(prompt.text.contains(QStringLiteral("/daten/shopcart/shopcart.vbk.aside")));
}
