/*
 * Tests preferences boxes one at a time: build the box without a parent, fill it with
 * readFromConfig, operate its child widgets and store with writeToConfig. The expectations then
 * look at the settings singletons or at the widgets, which are mostly found by object name or
 * visible text. Those singletons are shared by the whole test process, so many tests set the
 * values they need first and put others back at the end or in TearDown. Parameterised suites run
 * the same steps over small case structs. The ABK box is tested through subclasses that override
 * its hooks, so no open product is needed.
 */
#include "KXAppearanceConfig.h"
#include "KXCatalogueWithoutClass.h"
#include "KXEditorSettings.h"
#include "KXGeneralSettings.h"
#include "KXLogger.h"
#include "KXPreferencesABK.h"
#include "KXPreferencesEditor.h"
#include "KXPreferencesGeneral.h"
#include "KXPreferencesInsertFotos.h"
#include "KXPreferencesSpellchecker.h"
#include "KXPreferencesSpotColor.h"
#include "KXPreferencesTerms.h"
#include "KXSpellCheckerConfig.h"
#include "KXTestPaths.h"
#include "KXTextSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
QString spellData(const QString& name)
{
    return KXTestPaths::source(QStringLiteral("tests/platform/KXModel/data/spell/") + name);
}

// stored is the number put into the settings and entry the combo box index expected for it; the
// two are not the same for every number.
struct SpotColorCase
{
    int stored;
    int entry;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of SpotColorCase. Without it a failing case would be reported as raw bytes.
void PrintTo(const SpotColorCase& c, std::ostream* os)
{
    *os << "stored " << c.stored;
}
}

TEST(PreferencesMapHandling, AnUnknownChoiceReadsAsAskAndIsWrittenBackAsAsk)
{
    KXEditorSettings* settings = KXEditorSettings::instance();
    // The 3 has no entry in the combo box, so the box falls to index 0. Writing then stores status
    // 1 with value 0, so the unknown number does not survive a round trip.
    settings->setHowToHandleLocrMapsOnLayoutChange(KXExclusiveChoiceDialogResult::withStatus(4, 3));
    KXPreferencesEditor box(nullptr);
    box.readFromConfig();
    EXPECT_EQ(box.findChild<QComboBox*>(QStringLiteral("locrMapPositioningComboBox"))->currentIndex(), 0);
    box.writeToConfig();
    EXPECT_EQ(settings->howToHandleLocrMapsOnLayoutChange().status(), 1);
    EXPECT_EQ(settings->howToHandleLocrMapsOnLayoutChange().value(), 0);
    // The counterpart with a known choice: value 1 under status 4 selects index 2, one above the
    // value, because index 0 is the entry for asking. The same box is read again, so a new read
    // must also replace the earlier selection.
    settings->setHowToHandleLocrMapsOnLayoutChange(KXExclusiveChoiceDialogResult::withStatus(4, 1));
    box.readFromConfig();
    EXPECT_EQ(box.findChild<QComboBox*>(QStringLiteral("locrMapPositioningComboBox"))->currentIndex(), 2);
}

TEST(PreferencesEditorTooltips, DetailBoxesAreDisabledWithoutTooltipsButStillStored)
{
    KXEditorSettings::instance()->setShowImageTooltip(false);
    KXPreferencesEditor box(nullptr);
    box.readFromConfig();
    QCheckBox* unique = nullptr;
    // The check box is picked by its visible German text, so rewording the label leaves unique
    // null and the ASSERT below ends the test before the pointer is used.
    for (QCheckBox* check : box.findChildren<QCheckBox*>()) {
        if (check->text() == QStringLiteral("Eindeutige Objektnummern"))
            unique = check;
    }
    ASSERT_NE(unique, nullptr);
    EXPECT_FALSE(unique->isEnabled());
    // Later tests share this singleton and would otherwise start with image tooltips off.
    KXEditorSettings::instance()->setShowImageTooltip(true);
}

class PreferencesSpotColor : public ::testing::TestWithParam<SpotColorCase>
{
};

TEST_P(PreferencesSpotColor, StoredDecisionSelectsItsEntry)
{
    KXEditorSettings::instance()->setChangeSpotColorDecision(GetParam().stored);
    KXPreferencesSpotColor box(nullptr);
    box.readFromConfig();
    // No object name is given, so this takes the first combo box found; a second one on the page
    // would make a name necessary here.
    EXPECT_EQ(box.findChild<QComboBox*>()->currentIndex(), GetParam().entry);
}

// Numbers 0 to 2 select the entry of the same index and 4 selects entry 3. The number 3 has no
// entry of its own and falls to entry 0.
INSTANTIATE_TEST_SUITE_P(Decisions, PreferencesSpotColor,
                         ::testing::Values(SpotColorCase{0, 0}, SpotColorCase{1, 1}, SpotColorCase{2, 2},
                                           SpotColorCase{4, 3}, SpotColorCase{3, 0}));

TEST(PreferencesInsertFotos, AnUnknownProcedureReadsAsOptimalAndIsWrittenBackAsSix)
{
    // No entry belongs to procedure 7, so the combo box shows index 0. Index 0 is written as 6,
    // which is why the stored 7 comes back as 6.
    KXEditorSettings::instance()->setAdjustBoxesToFotos(7, 0x1);
    KXPreferencesInsertFotos box(nullptr);
    ASSERT_NE(box.adjustBox(0x1), nullptr) << "photo books are in the catalogue";
    box.readFromConfig();
    EXPECT_EQ(box.adjustBox(0x1)->currentIndex(), 0);
    box.writeToConfig();
    EXPECT_EQ(KXEditorSettings::instance()->adjustBoxesToFotos(0x1), 6);
}

// The page writes one choice per kind of product; a product reads the
// choice of its kind by its own article class (a wall calendar is 0x2).
TEST(PreferencesInsertFotos, EachProductReadsTheChoiceOfItsKind)
{
    KXEditorSettings* settings = KXEditorSettings::instance();
    KXPreferencesInsertFotos box(nullptr);
    ASSERT_NE(box.adjustBox(0x6), nullptr) << "calendars are in the catalogue";
    box.readFromConfig();
    box.adjustBox(0x1)->setCurrentIndex(1);
    box.adjustBox(0x6)->setCurrentIndex(2);
    box.writeToConfig();
    // Index and stored number differ: index 1 is stored as 1, but index 2 as 0. The choice made
    // for 0x6 is read back through 0x2 and 0x4, the two bits that make up 0x6.
    EXPECT_EQ(settings->adjustBoxesToFotos(0x1), 1);
    EXPECT_EQ(settings->adjustBoxesToFotos(0x2), 0);
    EXPECT_EQ(settings->adjustBoxesToFotos(0x4), 0);
    // A second write from the same box must replace the first: index 0 becomes 6, and the single
    // class 0x2 sees it in place of the earlier 0.
    box.adjustBox(0x6)->setCurrentIndex(0);
    box.writeToConfig();
    EXPECT_EQ(settings->adjustBoxesToFotos(0x2), 6);
}

namespace {
// The photos of the open product, by the optimisation usages they show.
class ABKBoxOverUsages : public KXPreferencesABK
{
public:
    // The base constructor runs before myUsages exists, and a call of the hook made there would
    // reach the base version. The override therefore counts only once the box is complete, for
    // example in readFromConfig.
    ABKBoxOverUsages(const QSet<int>& usages) : KXPreferencesABK(nullptr), myUsages(usages) {}

protected:
    // Answers from the given set: with {5}, indicator 5 gives true and 18 gives false.
    bool existFotoAreasWithABOSettings(int indicator) const override { return myUsages.contains(indicator); }

private:
    QSet<int> myUsages;
};

// usages is what the box is told about the photos; enable and disable are the expected states of
// the two buttons.
struct ABOCase
{
    QSet<int> usages;
    bool enable;
    bool disable;
};

// The set {5, 18} prints as "usages 2 5 18". Both numbers are asked for one by one because a QSet
// has no fixed order.
void PrintTo(const ABOCase& c, std::ostream* os)
{
    *os << "usages " << c.usages.size() << (c.usages.contains(5) ? " 5" : "") << (c.usages.contains(18) ? " 18" : "");
}
}

class PreferencesABOButtons : public ::testing::TestWithParam<ABOCase>
{
};

TEST_P(PreferencesABOButtons, FollowIndicatorsFiveAndEighteen)
{
    const ABOCase& c = GetParam();
    ABKBoxOverUsages box(c.usages);
    box.readFromConfig();
    EXPECT_EQ(box.findChild<QToolButton*>(QStringLiteral("enableABOForAllPicturesABKPreferencesButton"))->isEnabled(),
              c.enable);
    EXPECT_EQ(box.findChild<QToolButton*>(QStringLiteral("disableABOForAllPicturesABKPreferencesButton"))->isEnabled(),
              c.disable);
    // Stays false if no label begins with the expected text, so a reworded label fails the cases
    // in which a button is enabled.
    bool labelEnabled = false;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text().startsWith(QStringLiteral("Für bereits eingefügte Fotos")))
            labelEnabled = label->isEnabled();
    }
    EXPECT_EQ(labelEnabled, c.enable || c.disable);
}

// The usages work crosswise: 5 alone enables only the disable button, 18 alone only the enable
// button. Both together enable both, and an empty set leaves both off.
INSTANTIATE_TEST_SUITE_P(Usages, PreferencesABOButtons,
                         ::testing::Values(ABOCase{{}, false, false}, ABOCase{{5}, false, true},
                                           ABOCase{{18}, true, false}, ABOCase{{5, 18}, true, true}));

namespace {
// checked is the state of the check box before writing, storedOn what the settings must hold
// afterwards.
struct SpellCase
{
    const char* file;
    bool checked;
    bool storedOn;
};

void PrintTo(const SpellCase& c, std::ostream* os)
{
    *os << c.file << (c.checked ? " checked" : " unchecked");
}
}

class PreferencesSpellChecker : public ::testing::TestWithParam<SpellCase>
{
protected:
    // Runs after failed cases too, so no path into the test data stays behind in the shared text
    // settings.
    void TearDown() override
    {
        KXTextSettings::instance()->setSpellChecking(true);
        KXTextSettings::instance()->setSpellCheckingDictionary(QString());
    }
};

TEST_P(PreferencesSpellChecker, CheckingIsStoredOnOnlyForALoadablePairAndThePathIsKept)
{
    const SpellCase& c = GetParam();
    KXPreferencesSpellchecker box(nullptr);
    // Reading has to come before the edits below, because it fills the widgets from the settings
    // and would overwrite them.
    box.readFromConfig();
    const QString path = spellData(QString::fromUtf8(c.file));
    box.findChild<QLineEdit*>(QStringLiteral("spellCheckingDictionaryEdit"))->setText(path);
    box.findChild<QCheckBox*>(QStringLiteral("spellCheckingCheckBox"))->setChecked(c.checked);
    box.writeToConfig();
    EXPECT_EQ(KXTextSettings::instance()->spellChecking(), c.storedOn);
    // The path is kept even when checking ends up off, so a dictionary that cannot be loaded does
    // not cost the user the typed text.
    EXPECT_EQ(KXTextSettings::instance()->spellCheckingDictionary(), path);
}

// Only klein.dic loads. The other two files are ticked and still stored as off, and the last case
// shows that a loadable dictionary does not switch checking on without the tick.
INSTANTIATE_TEST_SUITE_P(Dictionaries, PreferencesSpellChecker,
                         ::testing::Values(SpellCase{"klein.dic", true, true}, SpellCase{"ohne-affix.dic", true, false},
                                           SpellCase{"words.txt", true, false},
                                           SpellCase{"klein.dic", false, false}));

TEST(PreferencesSpellCheckerWithoutHunspell, LeavesThePathEmpty)
{
    // A path is stored first, so that the empty edit below can only come from the switched-off
    // Hunspell and not from an empty setting.
    KXTextSettings::instance()->setSpellCheckingDictionary(spellData(QStringLiteral("klein.dic")));
    KXSpellCheckerConfig::instance()->setUseHunSpell(false);
    KXPreferencesSpellchecker box(nullptr);
    box.readFromConfig();
    EXPECT_TRUE(box.findChild<QLineEdit*>(QStringLiteral("spellCheckingDictionaryEdit"))->text().isEmpty());
    KXSpellCheckerConfig::instance()->setUseHunSpell(true);
    KXTextSettings::instance()->setSpellCheckingDictionary(QString());
}

namespace {
// A box whose controls depend on the products of the installation.
struct EmptyBoxCase
{
    const char* name;
    // Bit mask of the article classes to take out of the catalogue; 0 leaves it whole. The classes
    // 0x1, 0x2 and 0x80 together give 0x83.
    qint64 missingClasses;
    bool suppressDesignDialog;
    // A function and not a finished box, because the table is initialised before the tests run and
    // the box must be constructed after the test has prepared the catalogue and the design dialog
    // flag. The caller owns the result.
    std::function<KXPreferencesBox*()> make;
};

void PrintTo(const EmptyBoxCase& c, std::ostream* os)
{
    *os << c.name;
}

const EmptyBoxCase EMPTY_BOX_CASES[] = {
    {"dialogs without photo books", 0x1, false, [] { return new KXPreferencesGeneral(nullptr); }},
    {"dialogs with the design dialog suppressed", 0, true, [] { return new KXPreferencesGeneral(nullptr); }},
    {"insert photos without books, calendars and others", 0x1 | 0x2 | 0x80, false,
     [] { return new KXPreferencesInsertFotos(nullptr); }},
};
}

class PreferencesEmptyBox : public ::testing::TestWithParam<EmptyBoxCase>
{
protected:
    void TearDown() override { KXAppearanceConfig::instance()->suppressTargetDesignStyleDialog(false); }
};

TEST_P(PreferencesEmptyBox, HasNoControlsAndReadsAndWritesNothing)
{
    const EmptyBoxCase& c = GetParam();
    KXAppearanceConfig::instance()->suppressTargetDesignStyleDialog(c.suppressDesignDialog);
    KXEditorSettings* settings = KXEditorSettings::instance();
    // Both settings get known values first, so that the last two expectations can tell an
    // untouched setting from one overwritten by a box without controls.
    settings->setShowMVDDEsignChooserDialog(true);
    settings->setAdjustBoxesToFotos(1, 0x1);
    std::unique_ptr<KXPreferencesBox> box;
    {
        // Lives only until the end of this block, so the reduced catalogue covers the construction
        // of the box and not the reading and writing after it. It stays null when the case removes
        // no class.
        std::unique_ptr<KXCatalogueWithoutClass> without;
        if (c.missingClasses)
            without.reset(new KXCatalogueWithoutClass(c.missingClasses));
        box.reset(c.make());
    }
    EXPECT_TRUE(box->findChildren<QCheckBox*>().isEmpty());
    EXPECT_TRUE(box->findChildren<QComboBox*>().isEmpty());
    box->readFromConfig();
    box->writeToConfig();
    EXPECT_TRUE(settings->showMVDDesignChooserDialog());
    EXPECT_EQ(settings->adjustBoxesToFotos(0x1), 1);
}

INSTANTIATE_TEST_SUITE_P(Installations, PreferencesEmptyBox, ::testing::ValuesIn(EMPTY_BOX_CASES));

namespace {
// Records what the buttons ask of the open product's photos.
class ABKBoxRecording : public ABKBoxOverUsages
{
public:
    // Usages 5 and 18 keep both buttons enabled; QAbstractButton::click does nothing on a disabled
    // button, and nothing would be recorded.
    ABKBoxRecording() : ABKBoxOverUsages({5, 18}) {}
    // Keeps the calls in order as pairs of indicator and state, so comparing the whole list also
    // catches a call too many.
    QList<QPair<int, bool>> asked;

protected:
    void setABOStatusForFotosLike(int indicator, bool on) override { asked << qMakePair(indicator, on); }
};

struct ABOActionCase
{
    int ruleEntry;
    const char* button;
    int indicator;
    bool on;
};

void PrintTo(const ABOActionCase& c, std::ostream* os)
{
    *os << c.button << " with rule " << c.ruleEntry;
}
}

class PreferencesABOActions : public ::testing::TestWithParam<ABOActionCase>
{
};

TEST_P(PreferencesABOActions, AButtonActsOnThePhotosAtOnceByTheRule)
{
    const ABOActionCase& c = GetParam();
    ABKBoxRecording box;
    box.readFromConfig();
    box.findChild<QComboBox*>(QStringLiteral("photoShopAbkComboBox"))->setCurrentIndex(c.ruleEntry);
    box.findChild<QToolButton*>(QString::fromLatin1(c.button))->click();
    // writeToConfig is not called before this: the click alone must lead to exactly one request.
    EXPECT_EQ(box.asked, (QList<QPair<int, bool>>{qMakePair(c.indicator, c.on)}));
}

// Enabling asks for indicator 18 under rule 2 but for 2 under rules 0 and 1. Disabling under rule
// 2 asks for 5.
INSTANTIATE_TEST_SUITE_P(
    Rules, PreferencesABOActions,
    ::testing::Values(ABOActionCase{2, "enableABOForAllPicturesABKPreferencesButton", 18, true},
                      ABOActionCase{0, "enableABOForAllPicturesABKPreferencesButton", 2, true},
                      ABOActionCase{1, "enableABOForAllPicturesABKPreferencesButton", 2, true},
                      ABOActionCase{2, "disableABOForAllPicturesABKPreferencesButton", 5, false}));

namespace {
struct UsageDecisionCase
{
    // Becomes part of the test name, so it has to be unique and limited to letters, digits and
    // underscores.
    const char* name;
    bool storedYes;
    const char* stateWord;
};

class PreferencesUsageDecision : public ::testing::TestWithParam<UsageDecisionCase>
{
protected:
    void TearDown() override { KXLogger::instance()->setLogging(loggingBefore); }
    // Read when the fixture is constructed, which GoogleTest does anew for each case before the
    // body runs, so TearDown can give back the state from before the switch.
    bool loggingBefore = KXLogger::instance()->isLogging();
};
}

// The privacy statement holds the answer to the first start's question
// about usage data: it shows the stored answer as it is, and the other
// answer chosen there is stored and switches the usage log.
TEST_P(PreferencesUsageDecision, ShowsTheStoredAnswerAndStoresTheOther)
{
    const UsageDecisionCase& c = GetParam();
    KXGeneralSettings::instance()->setSendTrackingDataToBrix(c.storedYes);
    // The third argument brings the decision buttons; with false, as in the last test here,
    // yesButton gives null for the same type 256.
    KXPreferencesTerms box(nullptr, 256, true);
    box.readFromConfig();
    ASSERT_NE(box.yesButton(), nullptr);
    EXPECT_EQ(box.yesButton()->isChecked(), c.storedYes);
    EXPECT_EQ(box.noButton()->isChecked(), !c.storedYes);
    const QString state = box.findChild<QLabel*>(QStringLiteral("usageDataDecisionState"))->text();
    EXPECT_TRUE(state.contains(QString::fromUtf8(c.stateWord))) << state.toStdString();

    (c.storedYes ? box.noButton() : box.yesButton())->click();
    box.writeToConfig();

    // The stored decision is 1 for yes and 2 for no. Starting from yes, the click on no must give
    // 2 and leave the log off.
    EXPECT_EQ(KXGeneralSettings::instance()->sendLogOnShutDownDecision().value(), c.storedYes ? 2 : 1);
    EXPECT_EQ(KXLogger::instance()->isLogging(), !c.storedYes);
}

INSTANTIATE_TEST_SUITE_P(Answers, PreferencesUsageDecision,
                         ::testing::Values(UsageDecisionCase{"StoredNo", false, "Nein"},
                                           UsageDecisionCase{"StoredYes", true, "Ja"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The other legal texts, and the privacy statement of an installation that
// sends no log, offer no decision; without a content server each says
// where its text comes from.
TEST(PreferencesTermsWithoutServer, SayWhereTheTextComesFromAndOfferNoDecisionWithoutTheFlag)
{
    for (const KXPreferencesType type : {256, 512, 1024}) {
        KXPreferencesTerms box(nullptr, type, false);
        box.readFromConfig();
        EXPECT_EQ(box.yesButton(), nullptr) << type;
        EXPECT_TRUE(box.textUrl().isEmpty()) << type;
        const QLabel* note = box.findChild<QLabel*>(QStringLiteral("termsNote"));
        // A fatal failure leaves the whole test, so the types after the failing one are not looked
        // at.
        ASSERT_NE(note, nullptr) << type;
        EXPECT_TRUE(note->text().contains(QStringLiteral("von Ihrem Anbieter"))) << type;
    }
}
