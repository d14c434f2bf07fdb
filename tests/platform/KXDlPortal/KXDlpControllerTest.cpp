/*
 * Checks the portal controller, which answers from the template registry instead of a server: a
 * design counts as available while it is registered but hidden from the lists. Downloading more
 * makes the hidden designs of a kind visible, and after that none are left to offer. Further tests
 * cover keyword suggestions, questions from a second thread and the preview pop-up. Controller and
 * registry are shared instances, so the fixture resets both after each test, and some suites first
 * empty the registry to be independent of the bundled designs.
 */
#include "KXDlpController.h"
#include "KXDlpDesignElementModel.h"
#include "KXDlpItemsPreviewPopUp.h"
#include "KXRequest.h"
#include "KXTemplateRegistry.h"

#include <QSignalSpy>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Builds a design as the portal would offer it. The id doubles as the name, and the cleared
// visibility is what makes the controller count it as available.
KXUnconfiguredTemplate hidden(int jigType, const QString& id)
{
    KXUnconfiguredTemplate made = KXUnconfiguredTemplate::create(jigType);
    made.setDesignElementID(KXDesignElementID(id));
    made.setName(id);
    made.setVisibleInList(false);
    return made;
}

const KXArticle BOOK(4711, QStringLiteral("Fotobuch"), KXArticleClass(1), 1);
}

// The bundled templates in the registry, plus what a case adds.
class DlpController : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // An unused rest of "not known" answers would otherwise be handed to the next test.
        portal->answerNotKnownTimes(0);
        // Without a path the bundled templates are loaded again, which drops inserted designs and
        // undoes the empty folder of WithoutBundledDesigns.
        KXTemplateRegistry::instance()->reload();
    }
    KXDlpController* portal = KXDlpController::instance();
};

struct AvailableCase
{
    const char* name;
    // Runs in the test body, after SetUp() has emptied the registry; designs inserted while the
    // table is built would be lost.
    std::function<void()> add;
    KXArticle article;
    // May carry a further bit beside the kind: 8 | 0x100, which is 264, must find the same design
    // as 8.
    int dlpType;
    bool known;
    bool available;
};

// Only what a case adds: the bundled set holds portal designs of its own.
class WithoutBundledDesigns : public DlpController
{
protected:
    // Loading from an empty folder leaves no templates, so "nothing available" can be tested at
    // all.
    void SetUp() override { KXTemplateRegistry::instance()->reload(myEmpty.path()); }
    QTemporaryDir myEmpty;
};

class DlpAvailability : public WithoutBundledDesigns, public ::testing::WithParamInterface<AvailableCase>
{
};

TEST_P(DlpAvailability, AnswersFromTheBundledDesignsHiddenFromTheLists)
{
    GetParam().add();
    const KXCheckDlpResult result = portal->dlpTypeAvailable(GetParam().article, GetParam().dlpType, false, QString());
    // Each case expects a known answer, also when nothing is available: "known" tells whether the
    // portal could answer, not what it found.
    EXPECT_EQ(result.isAvailableKnown(), GetParam().known);
    EXPECT_EQ(result.isAvailable(), GetParam().available);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DlpAvailability,
    ::testing::Values(
        AvailableCase{"NothingHidden", [] {}, BOOK, 8, true, false},
        AvailableCase{"AHiddenLayout",
                      [] { KXTemplateRegistry::instance()->insertTemplate(hidden(8, QStringLiteral("dlp-1"))); }, BOOK,
                      8, true, true},
        AvailableCase{"ForCoverPagesToo",
                      [] { KXTemplateRegistry::instance()->insertTemplate(hidden(8, QStringLiteral("dlp-1"))); }, BOOK,
                      8 | 0x100, true, true},
        AvailableCase{"AHiddenLayoutAsksNotForBackgrounds",
                      [] { KXTemplateRegistry::instance()->insertTemplate(hidden(8, QStringLiteral("dlp-1"))); }, BOOK,
                      1, true, false},
        AvailableCase{"TheLaterPageOfABundle",
                      [] {
                          // The hidden second design is named here as the next page of the first.
                          // It belongs to that bundle and must not be offered by itself, so the
                          // case expects nothing available although a hidden design of kind 8
                          // exists.
                          KXUnconfiguredTemplate first = KXUnconfiguredTemplate::create(8);
                          first.setDesignElementID(KXDesignElementID(QStringLiteral("dlp-first")));
                          first.setNextBundleTemplate(KXDesignElementID(QStringLiteral("dlp-second")));
                          KXTemplateRegistry::instance()->insertTemplate(first);
                          KXTemplateRegistry::instance()->insertTemplate(hidden(8, QStringLiteral("dlp-second")));
                      },
                      BOOK, 8, true, false},
        AvailableCase{"TheBundledPortalDesigns", [] { KXTemplateRegistry::instance()->reload(); }, BOOK, 8, true,
                      true},
        AvailableCase{"NoArticle",
                      [] { KXTemplateRegistry::instance()->insertTemplate(hidden(8, QStringLiteral("dlp-1"))); },
                      KXArticle(), 8, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DlpController, TheHookAnswersNotKnownAsOftenAsAsked)
{
    KXTemplateRegistry::instance()->insertTemplate(hidden(8, QStringLiteral("dlp-1")));
    // Each question uses up one of the two, so three questions give not known, not known, known.
    portal->answerNotKnownTimes(2);
    QList<bool> known;
    for (int ask = 0; ask < 3; ++ask)
        known << portal->dlpTypeAvailable(BOOK, 8, false, QString()).isAvailableKnown();
    EXPECT_EQ(known, QList<bool>({false, false, true}));
}

TEST_F(DlpController, DownloadingMoreShowsTheHiddenDesignsOfTheKindAndFinishes)
{
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
    registry->insertTemplate(hidden(8, QStringLiteral("dlp-layout")));
    registry->insertTemplate(hidden(1, QStringLiteral("dlp-background")));
    // Has to listen before the start: the count is checked right after the call without running an
    // event loop, so the signal must come from within it.
    QSignalSpy finished(portal, &KXDlpController::dlpDialogFinished);

    portal->startDownloadMore(nullptr, BOOK, 8, KXThematicCategory(), KXCategorization(), true);

    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(registry->findTemplateByDesignElementId(KXDesignElementID(QStringLiteral("dlp-layout"))).isVisibleInList());
    // The background is of kind 1 while kind 8 was downloaded, so it has to stay hidden.
    EXPECT_FALSE(
        registry->findTemplateByDesignElementId(KXDesignElementID(QStringLiteral("dlp-background"))).isVisibleInList());
    // The bundled set is loaded in this fixture and has hidden layouts of its own, so this also
    // shows that those became visible, not just the one inserted above.
    EXPECT_FALSE(portal->dlpTypeAvailable(BOOK, 8, false, QString()).isAvailable());
}

TEST_F(DlpController, SuggestionsAreTheWordsOfTheKindThatBeginWithTheKeyword)
{
    KXUnconfiguredTemplate meadow = hidden(1, QStringLiteral("dlp-meadow"));
    meadow.setName(QStringLiteral("Blumenwiese im Mai"));
    // "Blüten" begins with "bl" but not with "blu", so it would be offered for the first keyword
    // and must be missing for the second; ü is not treated as u.
    meadow.setKeywords({QStringLiteral("Blüten"), QStringLiteral("Frühling")});
    KXTemplateRegistry::instance()->insertTemplate(meadow);
    KXDlpDesignElementModel model(nullptr, 0, KXArticle());
    model.setupModel(1, BOOK);
    QSignalSpy ids(&model, &KXDlpDesignElementModel::designElementIdsForKeywordFound);
    QSignalSpy offered(&model, &KXDlpDesignElementModel::offerSuffegstions);

    model.setKeyWordForSuggestions(QStringLiteral("bl"));
    // Follows before any event loop runs, so the first keyword is replaced while its answer is
    // still pending.
    model.setKeyWordForSuggestions(QStringLiteral("blu"));

    ASSERT_TRUE(offered.wait(2000));
    // Only the last keyword is answered.
    EXPECT_EQ(offered.count(), 1);
    QStringList texts;
    for (const KXSearchSuggestionItem& item : offered.first().at(0).value<QList<KXSearchSuggestionItem>>())
        texts << item.text();
    // The word comes from the name "Blumenwiese im Mai": it is split into words, matched without
    // regard to case and offered in lower case.
    EXPECT_EQ(texts, QStringList({QStringLiteral("blumenwiese")}));
    // Nothing waits for this signal separately, so the ids must have arrived by the time the
    // suggestions have.
    ASSERT_EQ(ids.count(), 1);
    EXPECT_TRUE(ids.first().at(0).value<KXDesignElementIDSet>().contains(KXDesignElementID(QStringLiteral("dlp-meadow"))));
}

struct JigCase
{
    const char* name;
    int jigType;
    // Whether a hidden design of jig type 4 is inserted, whatever jig type the case asks for.
    bool hiddenTheme;
    bool available;
};

// The left dock asks by jig type, also from the thread pool.
class JigAvailabilityByKind : public WithoutBundledDesigns, public ::testing::WithParamInterface<JigCase>
{
};

TEST_P(JigAvailabilityByKind, AnswersTheSameOnAnyThread)
{
    if (GetParam().hiddenTheme)
        KXTemplateRegistry::instance()->insertTemplate(hidden(4, QStringLiteral("390001")));
    // The last argument differs between the two calls, so that the end of the test can tell
    // whether each result carries its own flag.
    const KXCheckDlpResult here = portal->checkJigAvailableInDLP(BOOK, GetParam().jigType, true);
    KXCheckDlpResult there;
    // QThread::create() leaves the thread object to its caller, hence the unique_ptr.
    std::unique_ptr<QThread> worker(
        QThread::create([&there, this] { there = portal->checkJigAvailableInDLP(BOOK, GetParam().jigType, false); }));
    worker->start();
    // The worker writes its result into a local of this test, which may be read only once the
    // thread has finished.
    ASSERT_TRUE(worker->wait(10000));

    for (const KXCheckDlpResult& result : {here, there}) {
        EXPECT_TRUE(result.isAvailableKnown());
        EXPECT_EQ(result.isAvailable(), GetParam().available);
    }
    // The flag passed in comes back unchanged and has no influence on availability, which was the
    // same for both.
    EXPECT_TRUE(here.selectInitialTab());
    EXPECT_FALSE(there.selectInitialTab());
}

// The last case inserts a hidden theme and still expects nothing for 8192: a jig type the portal
// does not offer gets a known "no".
INSTANTIATE_TEST_SUITE_P(Kinds, JigAvailabilityByKind,
                         ::testing::Values(JigCase{"ThemesInThePortal", 4, true, true},
                                           JigCase{"NoThemesInThePortal", 4, false, false},
                                           JigCase{"VariantTemplatesAreNoPortalKind", 8192, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DlpItemsPreviewPopUp, ShowsThroughTheAnswererAndTakesThePicturesThatArrive)
{
    KXRequest::clearRecording();
    // Answers the prompt with a cancel, so showPopUp() returns false at once and no window waits
    // for a user.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::cancelled(); });
    auto* popUp = new KXDlpItemsPreviewPopUp(QStringLiteral("Design Beispiel: Klassisch"), 0.5, 3, nullptr);

    // The height follows from the ratio 0.5 passed above: 600 * 0.5 = 300.
    EXPECT_EQ(popUp->bigPreviewSize(), QSize(600, 300));
    EXPECT_EQ(popUp->previewCount(), 3) << "placeholders until the pictures arrive";
    EXPECT_FALSE(popUp->showPopUp());
    EXPECT_FALSE(popUp->isVisible());
    ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(KXRequest::recordedPrompts().first().title, QStringLiteral("Design Beispiel: Klassisch"));

    QPixmap red(60, 30);
    red.fill(Qt::red);
    // Index 2 is the last of three placeholders. With only two pictures it no longer exists, so
    // the shown index has to drop to 1.
    popUp->showImage(2);
    popUp->setPreviewImages({red, red});
    EXPECT_EQ(popUp->previewCount(), 2);
    EXPECT_EQ(popUp->shownImage(), 1) << "the picture shown stays within the new ones";
    popUp->setPreviewImages({});
    EXPECT_EQ(popUp->previewCount(), 2) << "no pictures change nothing";
    // The answerer is global and would go on cancelling the prompts of later tests.
    KXRequest::setAnswerer(nullptr);
    delete popUp;
}
