/*
 * Plays a user through the product properties dialogs: most tests put a model into the shared
 * editor, install a script that fills in or cancels whatever is shown, call run() and then look at
 * the model, the prompts or the undo history. The script has to be installed before run(), because
 * the dialogs are answered inside that call. Card preselection is checked on a static function
 * alone, and the conversion choice works on a book that never enters the editor. Editor,
 * controller, catalogue and template registry are shared instances, so the tests register their
 * articles under ids of their own.
 */
#include "KXArticleCatalogue.h"
#include "KXAreaAbstract.h"
#include "KXAreaContent.h"
#include "KXAreaType.h"
#include "KXCalendariumFeatures.h"
#include "KXModel.h"
#include "KXModelCalendar.h"
#include "KXModelCard.h"
#include "KXModelDeco.h"
#include "KXModelFactory.h"
#include "KXModelGift.h"
#include "KXMacro.h"
#include "KXPage.h"
#include "KXPageNavigationController.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXProductPropertiesDialogBook.h"
#include "KXProductPropertiesDialogCalendar.h"
#include "KXProductPropertiesDialogController.h"
#include "KXProductPropertiesDialogDeco.h"
#include "KXProductPropertiesDialogGift.h"
#include "KXProductConverterCalendar.h"
#include "KXPromptScript.h"
#include "KXScene.h"
#include "KXTemplateRegistry.h"
#include "KXUndoCommandFunModel.h"
#include "KXUndoController.h"

#include <QComboBox>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {
using Script = std::function<KXPromptAnswer(const KXPrompt&)>;

// Articles of the kinds the bundled catalogue lacks, in a range of their own.
KXArticle addArticle(int id, qint64 articleClass, const QString& variants = QString(), const QString& addOnFor = QString())
{
    KXArticle article(id, QStringLiteral("Testartikel %1").arg(id), KXArticleClass(articleClass), 1, KXMoney(990));
    KXConfiguredArticleVariantList list;
    // One string carries the whole list, so "color=red|color=blue" gives two entries. An empty
    // string gives none, because empty parts are skipped.
    for (const QString& text : variants.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        list << KXArticleVariants(text);
    article.setPossibleVariants(list);
    if (!addOnFor.isEmpty())
        article.setAddOnFor({addOnFor.toInt()});
    // Callers that change the returned article afterwards, such as the calendar tests with their
    // print size, have to add it a second time under the same id.
    KXArticleCatalogue::instance()->add(article);
    return article;
}

// Tests the class bits from top to bottom and lets the first match win. 0x2 and 0x4 both meet the
// mask 0x6 and give a calendar, 0x100 and 0x2000 meet 0x2780 and give a gift, while 0x1, 0x40,
// 0x800 and 0x4000 meet no mask and get the plain model. The caller owns the result.
KXModel* createModelFor(qint64 articleClass)
{
    if (articleClass & 0x6)
        return new KXModelCalendar();
    if (articleClass & 0x8)
        return new KXModelCard();
    if (articleClass & 0x30)
        return new KXModelDeco();
    if (articleClass & 0x2780)
        return new KXModelGift();
    return new KXModel();
}

// Gives the model a first double page of two pages.
KXModel* withDoublePage(KXModel* model, int articleId)
{
    model->setArticleId(articleId);
    KXScene* scene = model->addScene();
    scene->addPage(2);
    scene->addPage(4);
    // Returns the pointer it was given, so that creating and filling a model fits inside one
    // edit() call.
    return model;
}

KXPromptAnswer accept() { return KXPromptAnswer::acceptedDialog(); }
KXPromptAnswer no() { return KXPromptAnswer::pressed(QMessageBox::No); }
}

// The editor edits the model a test hands it; dialogs and questions are
// answered by the test's script and recorded.
class ProductProperties : public ::testing::Test
{
protected:
    // The editor outlives the test, so it has to let go of the model before the model is deleted.
    // Tests that never call edit() leave the pointer null, and deleting null does nothing.
    void TearDown() override
    {
        KXPromptScript::reset();
        editor->setModel(nullptr);
        delete model;
    }
    // Takes ownership: TearDown() deletes the model, so a test hands over one made with new and
    // does not free it. The model needs a scene already, as the editor moves to the first one
    // here.
    void edit(KXModel* theModel)
    {
        model = theModel;
        editor->setModel(model);
        editor->pageNavigationController()->gotoSceneAtIndex(0);
    }
    void answerWith(const Script& script) { KXRequest::setAnswerer(script); }
    // Keeps the order in which the prompts were recorded, so a test can check the sequence of
    // dialogs and questions and not just which ones came up.
    QStringList shownPrompts() const
    {
        QStringList names;
        for (const KXPrompt& prompt : KXRequest::recordedPrompts())
            names << prompt.objectName;
        return names;
    }
    // Gives null when the prompt's dialog is of another class. Scripts use that to tell the
    // properties dialog from the questions that follow it.
    template <typename Dialog> static Dialog* dialogOf(const KXPrompt& prompt)
    {
        return qobject_cast<Dialog*>(prompt.dialog);
    }

    KXPhotoFunController* editor = KXPhotoFunController::instance();
    KXProductPropertiesDialogController* controller = KXProductPropertiesDialogController::instance();
    // Null until edit() is called, and owned by the fixture from then on.
    KXModel* model = nullptr;
};

struct PropertiesDispatchCase
{
    qint64 articleClass;
    bool variants;
    // Object name of the one dialog the run is expected to show.
    const char* dialog;
};

// GoogleTest finds this overload through the argument type and prints its text for the parameter
// instead of the raw bytes.
void PrintTo(const PropertiesDispatchCase& c, std::ostream* os)
{
    *os << "class 0x" << std::hex << c.articleClass << (c.variants ? " with variants" : "");
}

class ProductPropertiesDispatch : public ProductProperties, public ::testing::WithParamInterface<PropertiesDispatchCase>
{
};

TEST_P(ProductPropertiesDispatch, TheArticleClassPicksTheDialog)
{
    const PropertiesDispatchCase& c = GetParam();
    // The id comes from the class so that different classes get different articles: 0x100 is 256,
    // 256 % 97 is 62, and the id becomes 97162. The two 0x100 rows share that id and rely on the
    // later add() redefining the article.
    const KXArticle article = addArticle(97100 + int(c.articleClass % 97), c.articleClass,
                                         c.variants ? QStringLiteral("color=red|color=blue") : QString());
    edit(withDoublePage(createModelFor(c.articleClass), article.articleId()));
    // Cancelling at once ends the run after its first dialog, so the recorded list holds just the
    // one that was picked.
    answerWith([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });

    controller->run();

    EXPECT_EQ(shownPrompts(), QStringList{QString::fromLatin1(c.dialog)});
}

// The two 0x100 rows differ in their variants alone: with two colours the gift dialog comes up,
// with none the void dialog. The classes 0x10 and 0x20 share the deco dialog.
INSTANTIATE_TEST_SUITE_P(
    Classes, ProductPropertiesDispatch,
    ::testing::Values(PropertiesDispatchCase{0x1, false, "KXProductPropertiesDialogBook"},
                      PropertiesDispatchCase{0x2, false, "KXProductPropertiesDialogCalendar"},
                      PropertiesDispatchCase{0x4, false, "KXProductPropertiesDialogAgenda"},
                      PropertiesDispatchCase{0x8, false, "KXProductPropertiesDialogCard"},
                      PropertiesDispatchCase{0x10, false, "KXProductPropertiesDialogDeco"},
                      PropertiesDispatchCase{0x20, false, "KXProductPropertiesDialogDeco"},
                      PropertiesDispatchCase{0x40, false, "KXProductPropertiesDialogArtPrint"},
                      PropertiesDispatchCase{0x100, true, "KXProductPropertiesDialogGift"},
                      PropertiesDispatchCase{0x100, false, "KXProductPropertiesDialogVoid"},
                      PropertiesDispatchCase{0x800, false, "KXProductPropertiesDialogPictureBox"},
                      PropertiesDispatchCase{0x2000, false, "KXProductPropertiesDialogArticleClass"},
                      PropertiesDispatchCase{0x4000, false, "KXProductPropertiesDialogVoid"}));

TEST_F(ProductProperties, AnUnchangedBookStillGetsItsOptionsAndPageCount)
{
    // Registered as an add-on for 1001, the article of the book edited below.
    const KXArticle flyLeaf = addArticle(97301, 0x100000, QString(), QStringLiteral("1001"));
    edit(createPhotoBook(1001, 12));
    // Connected before run(), since the signal is emitted during that call. One signal is expected
    // although both the page count and the add-ons change.
    QSignalSpy changed(controller, &KXProductPropertiesDialogController::modelChanged);
    // The script leaves the dialog's article alone, so the run has no new article to convert to
    // and still has to apply the other two settings.
    answerWith([flyLeaf](const KXPrompt& prompt) {
        auto* dialog = dialogOf<KXProductPropertiesDialogBook>(prompt);
        dialog->setPageCount(28);
        dialog->setAddOns({flyLeaf});
        return accept();
    });

    controller->run();

    EXPECT_EQ(model->articleId(), 1001);
    EXPECT_TRUE(model->hasAddOn(flyLeaf, false));
    EXPECT_EQ(model->rangeOfAllNormalPages().countElements(), 28);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ProductProperties, AForbiddenGiftVariantAnsweredNoOpensTheDialogAgain)
{
    const KXArticle mug = addArticle(97401, 0x100, QStringLiteral("color=red|color=blue"));
    edit(withDoublePage(new KXModelGift(), mug.articleId()));
    // The model starts out red and its first page uses a layout made for red. Choosing blue
    // therefore leaves that layout without a matching variant, which raises the question about
    // removing templates.
    model->setProductVariant(KXArticleVariants(QStringLiteral("color=red")), true, true);
    model->pages().first()->setLayoutTemplate(
        KXConfiguredTemplate(QStringLiteral("red-design"), QString(), KXArticleVariants(QStringLiteral("color=red"))));
    int giftDialogs = 0;
    answerWith([&giftDialogs](const KXPrompt& prompt) {
        if (auto* dialog = dialogOf<KXProductPropertiesDialogGift>(prompt)) {
            // Answering No brings the dialog back, so the second showing has to be cancelled.
            // Choosing blue each time would go round without end.
            if (++giftDialogs > 1)
                return KXPromptAnswer::cancelled();
            dialog->setCurrentVariant(KXArticleVariants(QStringLiteral("color=blue")));
            return accept();
        }
        // Whatever is not the gift dialog is the question about the templates.
        return no();
    });

    controller->run();

    EXPECT_EQ(shownPrompts(), (QStringList{QStringLiteral("KXProductPropertiesDialogGift"),
                                           QStringLiteral("DlgRemoveNotAllowedTemplates"),
                                           QStringLiteral("KXProductPropertiesDialogGift")}));
    // The refused blue must not stick: neither the No nor the later cancel may change the variant.
    EXPECT_EQ(model->productVariant(), KXArticleVariants(QStringLiteral("color=red")));
}

struct CardPreselectionCase
{
    QList<int> emptyCards;
    int currentCard;
    // Card number expected back from the controller.
    int preselected;
};

void PrintTo(const CardPreselectionCase& c, std::ostream* os)
{
    *os << c.emptyCards.size() << " empty cards, current " << c.currentCard;
}

// Needs no editor or model, because the function under test is static and works on its two
// arguments alone.
class VarioCardPreselection : public ::testing::TestWithParam<CardPreselectionCase>
{
};

TEST_P(VarioCardPreselection, AnEmptyCurrentCardGivesWayToTheFirstDesignedOne)
{
    const CardPreselectionCase& c = GetParam();
    EXPECT_EQ(KXProductPropertiesDialogController::updateCardToUseIfNecessary(c.emptyCards, c.currentCard),
              c.preselected);
}

// With cards 1 and 2 empty and 1 current, the result is 3, the first number not in the list. With
// 1 to 10 all empty the current card stays 1. A current card that is not listed as empty is kept,
// as with 4 against an empty list or 1 against {2, 3}.
INSTANTIATE_TEST_SUITE_P(Cards, VarioCardPreselection,
                         ::testing::Values(CardPreselectionCase{{1, 2}, 1, 3},
                                           CardPreselectionCase{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, 1},
                                           CardPreselectionCase{{}, 4, 4}, CardPreselectionCase{{2, 3}, 1, 1}));

namespace {
// A card product whose conversion fails.
class RefusingCard : public KXModelCard
{
public:
    // Reports failure and leaves the model as it was, so the run goes down the path for a refused
    // conversion.
    KXModelConversionResult convertTo(const KXConfiguredArticle&, KXScene*, bool) override
    {
        return KXModelConversionResult(KXModelConversionResult::Failed);
    }
};
}

struct VarioConversionCase
{
    bool fails;
    // Undo steps expected after the run, starting from one.
    int stepsLeft;
};

void PrintTo(const VarioConversionCase& c, std::ostream* os)
{
    *os << (c.fails ? "failing" : "succeeding");
}

class VarioConversion : public ProductProperties, public ::testing::WithParamInterface<VarioConversionCase>
{
};

TEST_P(VarioConversion, OnlyASuccessfulConversionClearsTheHistory)
{
    const VarioConversionCase& c = GetParam();
    edit(withDoublePage(c.fails ? new RefusingCard() : new KXModelCard(), 3001));
    // Records one step whose two actions do nothing, so that the history has something to lose
    // while the model stays unchanged.
    KXMacro step(model);
    step.beginMacro();
    model->undoController()->record(new KXActionCommand(model, [] {}, [] {}));
    step.endMacro();
    // Without a recorded step the case expecting 0 would pass whatever the conversion did, so the
    // test stops here if the step is missing.
    ASSERT_EQ(model->undoController()->steps(), 1);
    // Accepts the dialog with the values it already shows, which is enough to start the
    // conversion.
    answerWith([](const KXPrompt&) { return accept(); });

    controller->run();

    EXPECT_EQ(model->undoController()->steps(), c.stepsLeft);
}

// A failed conversion has to keep the step, since the old model is still in use and its undo
// remains meaningful. A successful one empties the history.
INSTANTIATE_TEST_SUITE_P(Outcomes, VarioConversion,
                         ::testing::Values(VarioConversionCase{true, 1}, VarioConversionCase{false, 0}));

struct DecoSizeTiltCase
{
    QSize size;
    int tiltAngle;
    // What isTilted() is expected to return after the run.
    bool toggled;
};

void PrintTo(const DecoSizeTiltCase& c, std::ostream* os)
{
    *os << c.size.width() << "x" << c.size.height() << " at " << c.tiltAngle << " degrees";
}

class DecoOrientation : public ProductProperties, public ::testing::WithParamInterface<DecoSizeTiltCase>
{
};

TEST_P(DecoOrientation, TheChosenSizeTurnsTheDoublePage)
{
    const DecoSizeTiltCase& c = GetParam();
    edit(withDoublePage(new KXModelDeco(), addArticle(97701, 0x10).articleId()));
    KXScene* scene = model->allScenes().first();
    // Sets the starting orientation before the dialog is run, as the expected result depends on it
    // as well as on the chosen size.
    scene->setTiltAngle(c.tiltAngle);
    answerWith([c](const KXPrompt& prompt) {
        dialogOf<KXProductPropertiesDialogDeco>(prompt)->setCustomSize(c.size);
        return accept();
    });

    controller->run();

    EXPECT_EQ(scene->isTilted(), c.toggled);
}

// The size 60x40 appears twice to show the influence of the starting angle: from 90 degrees the
// scene ends up tilted, from 0 it does not. From 0 degrees the upright 40x60 tilts the scene,
// while the square 50x50 does not.
INSTANTIATE_TEST_SUITE_P(Sizes, DecoOrientation,
                         ::testing::Values(DecoSizeTiltCase{QSize(60, 40), 90, true}, DecoSizeTiltCase{QSize(40, 60), 0, true},
                                           DecoSizeTiltCase{QSize(50, 50), 0, false},
                                           DecoSizeTiltCase{QSize(60, 40), 0, false}));

TEST_F(ProductProperties, ACalendarKeepsItsSizeOnNoButTakesTheOtherSettings)
{
    // The print size is set after addArticle() has already registered the article, hence the
    // second add() below.
    KXArticle landscape = addArticle(97501, 0x2);
    landscape.setPrintSizeInMM(QSizeF(420, 297));
    KXArticleCatalogue::instance()->add(landscape);
    // An add-on for 97501, the article picked in the dialog, and not for 2001, which the model
    // keeps after the No.
    const KXArticle strip = addArticle(97502, 0x40000000, QString(), QStringLiteral("97501"));
    auto* calendar = new KXModelCalendar();
    edit(withDoublePage(calendar, 2001));
    // A theme and an area with content on the first page give the model something that a change of
    // size would affect.
    KXUnconfiguredTemplate theme;
    theme.setJigType(4);
    theme.setDesignElementID(KXDesignElementID(QStringLiteral("theme-a3")));
    model->pages().first()->setLayoutTemplate(KXConfiguredTemplate(theme));
    setShownContent(model->pages().first()->addArea(KXAreaTypeText), QStringLiteral("Januar"));
    answerWith([](const KXPrompt& prompt) {
        if (auto* dialog = dialogOf<KXProductPropertiesDialogCalendar>(prompt)) {
            dialog->setArticle(KXArticle::createFromArticleId(97501));
            dialog->setStartDate(QDate(2027, 3, 1));
            dialog->setHolidaysShown(true);
            dialog->setStripWanted(true);
            return accept();
        }
        // Refuses the change of size. The start date, the holidays and the strip were accepted
        // with the dialog and are expected to survive this answer.
        return no();
    });

    controller->run();

    // The second prompt, after the dialog itself. value() gives an empty string when there is
    // none, so a missing question fails the check instead of reading past the end.
    EXPECT_EQ(shownPrompts().value(1), QStringLiteral("DlgChangeCalendarArticle"));
    EXPECT_EQ(model->articleId(), 2001);
    EXPECT_EQ(model->startDate().month(), 3);
    EXPECT_TRUE(calendar->effectiveHolidayConfig().hasFeatures(KXCalendariumFeatureHolidays));
    EXPECT_TRUE(model->hasAddOn(strip, false));
}

// Another article of the same size class and usable size changes no size:
// the calendar converts without the question, even with content and a theme.
TEST_F(ProductProperties, ACalendarOfTheSameSizeConvertsWithoutAsking)
{
    const KXArticle current = KXArticle::createFromArticleId(2001);
    KXArticle sameSize = addArticle(97503, 0x2);
    // Takes over the print size of 2001, so the two articles differ in id but not in size.
    sameSize.setPrintSizeInMM(current.printSizeInMM());
    KXArticleCatalogue::instance()->add(sameSize);
    // Guards the premise of the test: if the size classes differed, a question would be justified
    // and the checks below would mean nothing.
    ASSERT_EQ(sameSize.spaceMagnitude(), current.spaceMagnitude());
    auto* calendar = new KXModelCalendar();
    edit(withDoublePage(calendar, 2001));
    KXUnconfiguredTemplate theme;
    theme.setJigType(4);
    theme.setDesignElementID(KXDesignElementID(QStringLiteral("theme-same")));
    model->pages().first()->setLayoutTemplate(KXConfiguredTemplate(theme));
    setShownContent(model->pages().first()->addArea(KXAreaTypeText), QStringLiteral("Januar"));
    answerWith([](const KXPrompt& prompt) {
        if (auto* dialog = dialogOf<KXProductPropertiesDialogCalendar>(prompt)) {
            dialog->setArticle(KXArticle::createFromArticleId(97503));
            return accept();
        }
        // A question that came up after all would be refused here, so the article would stay 2001
        // and the last check would fail too.
        return no();
    });

    controller->run();

    EXPECT_FALSE(shownPrompts().contains(QStringLiteral("DlgChangeCalendarArticle")));
    EXPECT_EQ(model->articleId(), 97503);
}

struct CalendarDesignCase
{
    QMessageBox::StandardButton answer;
    int article;
    // The design expected on the pages and on the model after the answer.
    const char* design;
};

void PrintTo(const CalendarDesignCase& c, std::ostream* os)
{
    *os << (c.answer == QMessageBox::Yes ? "yes" : "no");
}

// A calendar of the bundled "Botanik" design, with content, changed to the
// other size: on Yes it takes the design's sibling of that size.
class CalendarDesignChange : public ProductProperties, public ::testing::WithParamInterface<CalendarDesignCase>
{
protected:
    void SetUp() override
    {
        // The portal is asked only when a server is known; nothing is sent.
        myServer = qgetenv("TAV_SERVER_URL");
        qputenv("TAV_SERVER_URL", "http://127.0.0.1:9/");
        // 310212 is the sibling design that the Yes case ends on, so the registry is reloaded when
        // it does not know that design yet.
        if (!KXTemplateRegistry::instance()->findTemplateByDesignElementId(KXDesignElementID(QStringLiteral("310212"))).isValid())
            KXTemplateRegistry::instance()->reload();
    }
    // This override replaces the one in the base class, so it has to call it: otherwise the model
    // would stay in the editor and never be deleted.
    void TearDown() override
    {
        qputenv("TAV_SERVER_URL", myServer);
        ProductProperties::TearDown();
    }
    // Goes through all pages and lists each theme design once, in page order. A calendar converted
    // throughout gives a list of one, while a single page left on the old design would add a
    // second entry.
    QStringList themeDesigns() const
    {
        QStringList ids;
        for (const KXPage* page : model->pages()) {
            for (const KXConfiguredTemplate& used : page->currentTemplates()) {
                if (used.jigType() == 4 && !ids.contains(used.id()))
                    ids << used.id();
            }
        }
        return ids;
    }

private:
    QByteArray myServer;
};

TEST_P(CalendarDesignChange, TheOtherSizeTakesTheSiblingDesign)
{
    const CalendarDesignCase& c = GetParam();
    const KXArticle a3 = KXArticle::createFromArticleId(2001);
    edit(KXModelFactory::createFullModel(a3, false));
    // Sets up the starting point, article 2001 with design 310202. The test ends here if the
    // design cannot be applied, since there would be no sibling to change to.
    ASSERT_TRUE(KXProductConverterCalendar(model, a3)
                    .applyTemplate(KXTemplateRegistry::instance()->findTemplateByDesignElementId(
                        KXDesignElementID(QStringLiteral("310202")))));
    setShownContent(model->pages().last()->addArea(KXAreaTypeText), QStringLiteral("Dezember"));
    answerWith([c](const KXPrompt& prompt) {
        if (auto* dialog = dialogOf<KXProductPropertiesDialogCalendar>(prompt)) {
            // Offered because the design has a sibling of that size.
            EXPECT_GE(dialog->findChild<QComboBox*>(QStringLiteral("ArticleComboBox"))->findData(4201), 0);
            dialog->setArticle(KXArticle::createFromArticleId(4201));
            return accept();
        }
        return KXPromptAnswer::pressed(c.answer);
    });

    controller->run();

    EXPECT_EQ(shownPrompts().value(1), QStringLiteral("DlgChangeCalendarArticle"));
    EXPECT_EQ(model->articleId(), c.article);
    // One entry means that no page was left on another design. The model's own design element is
    // compared as well, as it has to agree with the pages.
    EXPECT_EQ(themeDesigns(), QStringList{QString::fromLatin1(c.design)});
    EXPECT_EQ(model->designElement().toString(), QString::fromLatin1(c.design));
}

// Yes moves both article and design, from 2001 with 310202 to 4201 with 310212. No keeps both.
INSTANTIATE_TEST_SUITE_P(Answers, CalendarDesignChange,
                         ::testing::Values(CalendarDesignCase{QMessageBox::Yes, 4201, "310212"},
                                           CalendarDesignCase{QMessageBox::No, 2001, "310202"}));

struct ConversionChoiceCase
{
    bool accepted;
    // Id of the article handed back, 0 when the dialog was cancelled.
    int expectedArticle;
};

void PrintTo(const ConversionChoiceCase& c, std::ostream* os)
{
    *os << (c.accepted ? "accepted" : "cancelled");
}

class BookConversionChoice : public ProductProperties, public ::testing::WithParamInterface<ConversionChoiceCase>
{
};

TEST_P(BookConversionChoice, AsksForAnArticleAndChangesNothing)
{
    const ConversionChoiceCase& c = GetParam();
    // Owned by the test and never passed to edit(), so the fixture's model stays null and
    // TearDown() has nothing to delete.
    std::unique_ptr<KXModel> book(createPhotoBook(1001, 12));
    answerWith([c](const KXPrompt& prompt) {
        auto* dialog = dialogOf<KXProductPropertiesDialogBook>(prompt);
        EXPECT_TRUE(dialog->isConversionOnly());
        // Picked in the cancelled case too, which shows that cancelling discards a choice already
        // made in the dialog.
        dialog->setArticle(KXArticle::createFromArticleId(1002));
        return c.accepted ? accept() : KXPromptAnswer::cancelled();
    });

    const KXArticle chosen = controller->showBookDialogForConversion(book.get());

    EXPECT_EQ(chosen.articleId(), c.expectedArticle);
    // The chosen article is only returned. Even after accepting, the book itself still has 1001.
    EXPECT_EQ(book->articleId(), 1001);
}

INSTANTIATE_TEST_SUITE_P(Answers, BookConversionChoice,
                         ::testing::Values(ConversionChoiceCase{false, 0}, ConversionChoiceCase{true, 1002}));
