/*
 * Opens the program's preferences with the start page and the editor as plain modes and checks
 * tabs, boxes and the effect of accepting or cancelling. Tests of the structure create the dialog
 * directly; the others run it through the controller, where an answerer gets the open dialog,
 * works its controls and then decides how it closes. The settings are shared instances, so a test
 * stores a known value first, reads the outcome after the dialog has closed and only then puts the
 * value back. The application controller is made and deleted per test.
 */
#include "KXApplicationController.h"
#include "KXAreaText.h"
#include "KXAreaType.h"
#include "KXArticleCatalogue.h"
#include "KXBasisSettings.h"
#include "KXCatalogueWithoutClass.h"
#include "KXCSSSkinManager.h"
#include "KXDirectoryConfig.h"
#include "KXEditorSettings.h"
#include "KXGenericKeyAccountController.h"
#include "KXItemFoto.h"
#include "KXKeyAccount.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXPage.h"
#include "KXPhotoBookFixture.h"
#include "KXPhotoFunController.h"
#include "KXPlainModeFactory.h"
#include "KXPreferencesBoxCompositum.h"
#include "KXPreferencesControllerTAV.h"
#include "KXPreferencesCustomerSupport.h"
#include "KXPreferencesDialog.h"
#include "KXPreferencesTabCompositum.h"
#include "KXPromptScript.h"
#include "KXSpellCheckerConfig.h"
#include "KXTextSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
const qint64 SPOT_COLOR_ADD_ONS = 0x800000;

// Names the boxes by the runtime class of their widgets, so a test can compare kind and order in
// one list without depending on captions.
QStringList classNames(const QList<KXPreferencesItem*>& items)
{
    QStringList names;
    for (KXPreferencesItem* item : items)
        names << QString::fromLatin1(item->stackItemWidget()->metaObject()->className());
    return names;
}

QList<KXPreferencesItem*> boxesOfTab(KXPreferencesDialog* dialog, int tab)
{
    // A tab that is not made of boxes gives an empty list, so the comparison fails with a readable
    // message instead of a crash. The index itself has to be a valid one.
    auto* page = dynamic_cast<KXPreferencesBoxCompositum*>(dialog->items().at(tab));
    return page ? page->items() : QList<KXPreferencesItem*>();
}

}

// Runs the program's preferences with the start page and the editor as
// plain program modes; the answerer gets the open dialog.
class PreferencesTAV : public ::testing::Test
{
protected:
    void SetUp() override
    {
        application->setMainWidgets(nullptr, &stack);
        KXPlainModeFactory(&start, KXProgramModeStartPage).createMode();
        KXPlainModeFactory(&editorMode, KXProgramModeEditor).createMode();
        // Both modes have to exist before one can be entered. Each test starts on the start page,
        // which the key account test relies on for its first value.
        ASSERT_TRUE(application->changeTo(KXProgramModeStartPage));
    }
    void TearDown() override
    {
        KXPromptScript::reset();
        KXApplicationController::deleteInstance();
    }

    // Opens the dialog on the page, lets the function look at it, answers.
    int run(KXPreferencesType type, bool accept, const std::function<void(KXPreferencesDialog*)>& look)
    {
        // The answerer runs inside exec(), while the dialog is open, so it may hold the arguments
        // of this call by reference.
        KXRequest::setAnswerer([&](const KXPrompt& prompt) {
            auto* dialog = qobject_cast<KXPreferencesDialog*>(prompt.dialog);
            // An assertion would return without a value, which a function that has to give an
            // answer cannot do; the condition below therefore guards the use of the dialog.
            EXPECT_NE(dialog, nullptr);
            if (dialog && look)
                look(dialog);
            return accept ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
        });
        // Passes on the dialog's result, which is 1 after accepting.
        return controller->exec(type, true);
    }

    QStackedWidget stack;
    KXController start{nullptr, "start"};
    KXController editorMode{nullptr, "editorMode"};
    KXApplicationController* application = KXApplicationController::instance();
    KXPreferencesControllerTAV* controller = KXPreferencesControllerTAV::instance();
};

TEST_F(PreferencesTAV, NineTabsInOrderStartingOnGeneral)
{
    // The caller owns the created dialog; it is never executed here, only looked at.
    std::unique_ptr<KXPreferencesDialog> dialog(controller->createDialog());
    EXPECT_EQ(dialog->tabTitles(),
              QStringList({"Allgemein", "Fotoquellen", "Editor", "Fotos", "System", "Netzwerk", "Rechtliches", "Service",
                           "Informationen"}));
    EXPECT_EQ(dialog->currentTab(), 0);
    // Counted from 0, the tabs 3, 4 and 5 are "Fotos", "System" and "Netzwerk" in the list above.
    EXPECT_EQ(classNames(boxesOfTab(dialog.get(), 3)),
              QStringList({"KXPreferencesRedEye", "KXPreferencesABK", "KXPreferencesInsertFotos"}));
    EXPECT_EQ(classNames(boxesOfTab(dialog.get(), 4)),
              QStringList({"KXPreferencesTempDir", "KXPreferencesThumbnail", "KXPreferencesCleanVBK",
                           "KXPreferencesImageProcessing"}));
    EXPECT_EQ(classNames(boxesOfTab(dialog.get(), 5)),
              QStringList({"KXPreferencesProxy", "KXPreferencesNetworkingTest", "KXPreferencesServerAddress"}));
}

// The order wizard opens the terms while it is modal: the dialog is that
// window's child, so it stands above it instead of lifting the main window
// over it.
TEST_F(PreferencesTAV, OpenedFromAModalWindowStandsAboveIt)
{
    QDialog wizard;
    wizard.setWindowModality(Qt::ApplicationModal);
    wizard.show();
    // Makes sure the wizard really is the active modal window; otherwise the parent checked below
    // would say nothing about the modal case.
    ASSERT_EQ(QApplication::activeModalWidget(), &wizard);

    // Declared after the wizard and so destroyed before it. The other way round the wizard would
    // delete its child and the pointer would delete it again.
    std::unique_ptr<KXPreferencesDialog> dialog(controller->createDialog());

    EXPECT_EQ(dialog->parentWidget(), &wizard);
}

namespace {
// Four switches and the boxes expected for them, by class name and in order, on the general tab
// and the editor tab.
struct PreferencesConditionCase
{
    bool skins;
    bool spellChecking;
    bool spotColorAddOns;
    bool masterMode;
    QStringList general;
    QStringList editor;
};

void PrintTo(const PreferencesConditionCase& c, std::ostream* os)
{
    *os << "skins " << c.skins << " spell " << c.spellChecking << " spot " << c.spotColorAddOns << " master "
        << c.masterMode;
}

// The boxes of the general tab that depend on none of the switches; a case with skins puts the
// skin box in front of them.
const QStringList PREFERENCES_GENERAL_REST = {"KXPreferencesGeneral", "KXPreferencesStartScreen", "KXPreferencesSlideShow",
                                  "KXPreferencesFotoEditor", "KXPreferencesProactiveHelp"};
}

class PreferencesConditions : public PreferencesTAV, public ::testing::WithParamInterface<PreferencesConditionCase>
{
protected:
    void TearDown() override
    {
        // The switches belong to shared instances and are put back before the base class takes the
        // application down.
        KXCSSSkinManager::instance()->setHasSkins(1, false);
        KXSpellCheckerConfig::instance()->setSpellCheckingFeatureActive(true);
        KXBasisSettings::instance()->setRunOption(myRunOption);
        PreferencesTAV::TearDown();
    }
    // Read when the fixture is made, before the test body changes the option, so the value put
    // back is the one found.
    int myRunOption = KXBasisSettings::instance()->runOption();
};

TEST_P(PreferencesConditions, ConditionalBoxesFollowTheirSwitches)
{
    const PreferencesConditionCase& c = GetParam();
    KXCSSSkinManager::instance()->setHasSkins(1, c.skins);
    KXSpellCheckerConfig::instance()->setSpellCheckingFeatureActive(c.spellChecking);
    KXBasisSettings::instance()->setRunOption(c.masterMode ? 8 : 0);
    // Lives until the end of the test, so the add-ons are still missing while the dialog is built.
    // All switches are set before createDialog(), since the boxes are chosen there.
    std::unique_ptr<KXCatalogueWithoutClass> withoutAddOns;
    if (!c.spotColorAddOns)
        withoutAddOns.reset(new KXCatalogueWithoutClass(SPOT_COLOR_ADD_ONS));
    std::unique_ptr<KXPreferencesDialog> dialog(controller->createDialog());
    EXPECT_EQ(classNames(boxesOfTab(dialog.get(), 0)), c.general);
    EXPECT_EQ(classNames(boxesOfTab(dialog.get(), 2)), c.editor);
}

// The first and third case differ only in the spot color add-ons, and only the spot color box
// goes. The second turns the other switches round: the skin box comes first, spell checking and
// spot color are gone, and master mode adds the geo location box at the end.
INSTANTIATE_TEST_SUITE_P(
    Switches, PreferencesConditions,
    ::testing::Values(
        PreferencesConditionCase{false, true, true, false, PREFERENCES_GENERAL_REST,
                      {"KXPreferencesEditor", "KXPreferencesSpellchecker", "KXPreferencesSpotColor",
                       "KXPreferencesDoubleClick"}},
        PreferencesConditionCase{true, false, false, true, QStringList({"KXPreferencesSkin"}) + PREFERENCES_GENERAL_REST,
                      {"KXPreferencesEditor", "KXPreferencesDoubleClick", "KXPreferencesGeoLocation"}},
        PreferencesConditionCase{false, true, false, false, PREFERENCES_GENERAL_REST,
                      {"KXPreferencesEditor", "KXPreferencesSpellchecker", "KXPreferencesDoubleClick"}}));

namespace {
struct PreferencesPageTypeCase
{
    KXPreferencesType type;
    QString tab;
    // Stays null for a tab without tabs of its own.
    QString subTab;
};

void PrintTo(const PreferencesPageTypeCase& c, std::ostream* os)
{
    *os << "type " << c.type;
}
}

class PreferencesOpenPage : public PreferencesTAV, public ::testing::WithParamInterface<PreferencesPageTypeCase>
{
};

TEST_P(PreferencesOpenPage, ExecOpensTheTabOfTheType)
{
    const PreferencesPageTypeCase& c = GetParam();
    QString tab;
    QString subTab;
    // The titles are copied while the dialog is open, as it is not available after exec(). The sub
    // tab is filled in only if the current tab holds further tabs.
    run(c.type, false, [&](KXPreferencesDialog* dialog) {
        tab = dialog->tabTitles().at(dialog->currentTab());
        if (auto* legal = dynamic_cast<KXPreferencesTabCompositum*>(dialog->items().at(dialog->currentTab())))
            subTab = legal->tabText(legal->currentIndex());
    });
    EXPECT_EQ(tab, c.tab);
    EXPECT_EQ(subTab, c.subTab);
}

// The types 256, 512 and 1024 share the tab "Rechtliches" and differ only in the sub tab, so the
// outer tab alone would not tell them apart.
INSTANTIATE_TEST_SUITE_P(Types, PreferencesOpenPage,
                         ::testing::Values(PreferencesPageTypeCase{0, "Allgemein", QString()}, PreferencesPageTypeCase{128, "Netzwerk", QString()},
                                           PreferencesPageTypeCase{256, "Rechtliches", "Datenschutzerklärung"},
                                           PreferencesPageTypeCase{512, "Rechtliches", "Allgemeine Geschäftsbedingungen"},
                                           PreferencesPageTypeCase{1024, "Rechtliches", "Impressum"}));

TEST_F(PreferencesTAV, KeyAccountChangeFollowsModeAndCartWhileOpen)
{
    QList<bool> enabled;
    run(0, false, [&](KXPreferencesDialog* dialog) {
        QPushButton* change = dialog->findChild<KXPreferencesCustomerSupport*>()->keyAccountChangeButton();
        enabled << change->isEnabled();
        // The mode changes while the dialog is open, and the same button is asked again: its state
        // has to follow at once and not only at the next opening.
        application->changeTo(KXProgramModeEditor);
        enabled << change->isEnabled();
        application->changeTo(KXProgramModeStartPage);
        enabled << change->isEnabled();
        auto* print = new KXItemFoto(KXFoto(QStringLiteral("/fotos/a.jpg")));
        // The item lives as long as its position, as the program's own do.
        print->setParent(KXOrderGroup::instance()->addItem(print, KXArticle::createFromArticleId(5001), 1));
        enabled << change->isEnabled();
    });
    // Enabled on the start page, disabled in the editor, enabled again on return, and disabled
    // once the cart holds an item, although the mode is still the start page.
    EXPECT_EQ(enabled, QList<bool>({true, false, true, false}));
}

TEST_F(PreferencesTAV, TheKeyAccountChangeLetsThePersonChooseAProvider)
{
    KXKeyAccount* account = KXKeyAccount::instance();
    const QString id = account->keyAccountId();
    QStringList asked;
    // Called twice, one call inside the other: the click in the preferences opens the provider's
    // prompt, which comes back to this same function. That prompt has no preferences dialog, so it
    // falls through to the entered name. Noting the name first keeps the outer prompt ahead of the
    // inner one.
    KXRequest::setAnswerer([&](const KXPrompt& prompt) {
        asked << prompt.objectName;
        if (auto* dialog = qobject_cast<KXPreferencesDialog*>(prompt.dialog)) {
            dialog->findChild<KXPreferencesCustomerSupport*>()->keyAccountChangeButton()->click();
            return KXPromptAnswer::cancelled();
        }
        return KXPromptAnswer::entered(QStringLiteral("PARTNER7"));
    });
    controller->exec(0, false);
    // Read before the old account is set again, and compared only at the end, so a failed check
    // cannot leave PARTNER7 as the account of later tests.
    const QString chosen = account->keyAccountId();
    account->set(id, account->storeId(), account->storeReviewUrl());
    KXGenericKeyAccountController::instance()->deleteEntry(QStringLiteral("configuredKeyAccount"));
    KXGenericKeyAccountController::instance()->deleteEntry(QStringLiteral("masterKeyAccount"));
    EXPECT_EQ(asked, QStringList({"KXPreferencesDialog", "selectKeyAccount"}));
    // The choice holds although the preferences themselves were cancelled.
    EXPECT_EQ(chosen, QStringLiteral("PARTNER7"));
}

TEST_F(PreferencesTAV, CancelRevertsEveryBoxButSpellCheckingSwitchesAtOnce)
{
    // Both settings start switched on, so a value that is off afterwards can only come from the
    // dialog.
    KXEditorSettings::instance()->setShowQRCodeDeletionWarning(true);
    KXTextSettings::instance()->setSpellChecking(true);
    run(8, false, [](KXPreferencesDialog* dialog) {
        dialog->findChild<QCheckBox*>(QStringLiteral("spellCheckingCheckBox"))->setChecked(false);
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            // Matches the beginning of the caption, so every deletion warning is unticked, the one
            // for QR codes among them.
            if (box->text().startsWith(QStringLiteral("Warnung beim Löschen")))
                box->setChecked(false);
        }
    });
    // The two boxes were unticked alike, but only the warning comes back on cancelling; spell
    // checking was written when its box changed.
    EXPECT_TRUE(KXEditorSettings::instance()->showQRCodeDeletionWarning());
    EXPECT_FALSE(KXTextSettings::instance()->spellChecking());
    KXTextSettings::instance()->setSpellChecking(true);
}

// The spine close-up is switched by the click itself: cancelling the
// dialog afterwards keeps what was clicked.
TEST_F(PreferencesTAV, TheSpineCloseUpBoxSwitchesAtTheClickAlsoWhenCancelled)
{
    KXEditorSettings::instance()->setZoomSpineTextDecision(KXDecision::fromBool(true));
    bool found = false;
    run(8, false, [&found](KXPreferencesDialog* dialog) {
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>()) {
            if (box->text() == QStringLiteral("Automatische Vergrößerung für den Buchrückentext")) {
                // Serves two checks: it stays false when no box has this caption and also when the
                // box does not show the stored value.
                found = box->isChecked();
                // A real click and not setChecked(), because the setting is switched by the click,
                // and setChecked() does not emit that signal.
                box->click();
            }
        }
    });
    // Kept in a variable so that the setting can be put back before the checks.
    const bool afterCancel = KXEditorSettings::instance()->zoomSpineTextDecision().toBool();
    KXEditorSettings::instance()->setZoomSpineTextDecision(KXDecision::fromBool(true));
    EXPECT_TRUE(found) << "the box shows the stored close-up";
    EXPECT_FALSE(afterCancel);
}

TEST_F(PreferencesTAV, CancelStillSwitchesHighlightingOfTheOpenBooksTextAreas)
{
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    editor->setModel(createPhotoBook(1001, 2));
    // On the cover: a page every product-wide search covers.
    auto* text = qobject_cast<KXAreaText*>(editor->model()->allScenes().at(0)->leftPage()->addArea(KXAreaTypeText));
    ASSERT_NE(text, nullptr);
    KXTextSettings::instance()->setSpellChecking(true);
    // Turned on explicitly, so that the value read later shows the dialog's effect and not an area
    // that never had highlighting.
    text->setSyntaxHighlightingEnabled(true);
    run(8, false, [](KXPreferencesDialog* dialog) {
        dialog->findChild<QCheckBox*>(QStringLiteral("spellCheckingCheckBox"))->setChecked(false);
    });
    // The area belongs to the book, so it is read before the book is taken from the editor.
    const bool highlighted = text->syntaxHighlightingEnabled();
    editor->setModel(nullptr);
    KXTextSettings::instance()->setSpellChecking(true);
    EXPECT_FALSE(highlighted);
}

TEST_F(PreferencesTAV, AcceptedValuesAreReadBackAfterTheStoreIsReopened)
{
    // Starts from 0, so that a 2 found later must come from the combo box. The first argument
    // selects which option is meant; that it is also 2 has nothing to do with the chosen index.
    KXEditorSettings::instance()->setObjectCatcherOption(2, KXDecision(0));
    const int result = run(8, true, [](KXPreferencesDialog* dialog) {
        dialog->findChild<QComboBox*>(QStringLiteral("objectCatcherImageComboBox"))->setCurrentIndex(2);
    });
    EXPECT_EQ(result, 1);
    // The values are written out before the store is opened again, so what is read next comes from
    // the store and not from memory.
    KXSettings::syncSettings();
    KXSettings::reopenStore();
    EXPECT_EQ(KXEditorSettings::instance()->objectCatcherOption(2), KXDecision(2));
    // No index of an entry, so a dialog that was never looked at cannot pass for one showing the
    // first entry.
    int shown = -1;
    // Opens the dialog a second time and cancels it, to check that the box also shows the stored
    // value and not just that the setting holds it.
    run(8, false, [&](KXPreferencesDialog* dialog) {
        shown = dialog->findChild<QComboBox*>(QStringLiteral("objectCatcherImageComboBox"))->currentIndex();
    });
    EXPECT_EQ(shown, 2);
}
