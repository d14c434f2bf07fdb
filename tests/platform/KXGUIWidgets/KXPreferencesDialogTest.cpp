/*
 * Runs a preferences dialog through its controller and checks what becomes of an edited value,
 * which tab a preferences type opens, and how combo box indexes map to decisions. A small box type
 * sits between an int held by the test and the value its control shows, so that saving and
 * reverting can be seen from outside. Nobody has to click: an answerer registered with KXRequest
 * receives the prompt, edits the box and then accepts or cancels.
 */
#include "KXPreferencesBox.h"
#include "KXPreferencesBoxCompositum.h"
#include "KXPreferencesController.h"
#include "KXPreferencesDialog.h"
#include "KXPreferencesTabCompositum.h"
#include "KXPromptScript.h"

#include <QDialog>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {
// A box holding one stored value and the value its control shows.
class PreferencesValueBox : public KXPreferencesBox
{
public:
    PreferencesValueBox(QWidget* parent, int* stored, KXPreferencesType type = 0)
        : KXPreferencesBox(parent, QStringLiteral("Wert"), type), myStored(stored)
    {
    }
    void writeToConfig() override { *myStored = shown; }
    void readFromConfig() override { shown = *myStored; }
    // Starts at -1, a value no test here stores, so a box that was never read from its int can be
    // told from one that was.
    int shown = -1;

private:
    // Not owned: the int has to outlive the box, which reads and writes through this pointer.
    int* myStored;
};

// Two tabs: "Eins" (type 1) with a box, "Recht" with sub-tabs of types 256
// and 512. The answerer edits the first box before answering.
class PreferencesTwoTabController : public KXPreferencesController
{
public:
    KXPreferencesDialog* createDialog() override
    {
        auto* dialog = new KXPreferencesDialog(nullptr, Qt::Dialog);
        auto* first = new KXPreferencesBoxCompositum(dialog->parentOfTabs(), 1);
        box = new PreferencesValueBox(first, &stored);
        first->addItem(box);
        dialog->addTab(QStringLiteral("Eins"), QStringLiteral("ico_one"), first);
        // The outer tab has type 0 and only its sub-tabs carry 256 and 512, so finding either type
        // means looking inside the compositum.
        auto* legal = new KXPreferencesTabCompositum(dialog->parentOfTabs(), 0);
        legal->addPreferencesTab(new PreferencesValueBox(legal, &other, 256), QStringLiteral("Datenschutz"));
        legal->addPreferencesTab(new PreferencesValueBox(legal, &other, 512), QStringLiteral("AGB"));
        dialog->addTab(QStringLiteral("Recht"), QStringLiteral("ico_legal"), legal);
        return dialog;
    }
    int stored = 3;
    int other = 0;
    // Null until createDialog() has run; the answerer uses it to reach the box while showDialog()
    // is still waiting for the answer.
    PreferencesValueBox* box = nullptr;
};

struct PreferencesAnswerCase
{
    bool accept;
    int result;
    int storedAfter;
};

void PrintTo(const PreferencesAnswerCase& c, std::ostream* os)
{
    *os << (c.accept ? "accepted" : "cancelled");
}
}

class PreferencesAnswer : public ::testing::TestWithParam<PreferencesAnswerCase>
{
protected:
    void TearDown() override { KXPromptScript::reset(); }
};

TEST_P(PreferencesAnswer, AcceptStoresTheEditAndCancelRevertsIt)
{
    const PreferencesAnswerCase& c = GetParam();
    PreferencesTwoTabController controller;
    int shownAtOpen = -1;
    KXRequest::setAnswerer([&](const KXPrompt& prompt) {
        // Taken before the edit: the expected 3 proves that the box was filled from its stored
        // value before the prompt came up. If the answerer were never called, this would stay at
        // -1.
        shownAtOpen = controller.box->shown;
        controller.box->shown = 7;
        EXPECT_EQ(prompt.objectName, QStringLiteral("KXPreferencesDialog"));
        return c.accept ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
    });
    EXPECT_EQ(controller.showDialog(0, false), c.result);
    EXPECT_EQ(shownAtOpen, 3);
    EXPECT_EQ(controller.stored, c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Answers, PreferencesAnswer,
                         ::testing::Values(PreferencesAnswerCase{true, 1, 7}, PreferencesAnswerCase{false, 0, 3}));

TEST(PreferencesRevert, CancelShowsTheStoredValueAgain)
{
    int stored = 4;
    PreferencesValueBox box(nullptr, &stored);
    box.readFromConfig();
    box.shown = 9;
    box.revertChanges();
    // The edit 9 was never written, so 4 is still there to be read back. The stored int is checked
    // too, because a revert that wrote first would leave both at 9.
    EXPECT_EQ(box.shown, 4);
    EXPECT_EQ(stored, 4);
}

namespace {
struct PreferencesPageCase
{
    KXPreferencesType type;
    int tab;
    QString subTab;
};

void PrintTo(const PreferencesPageCase& c, std::ostream* os)
{
    *os << "type " << c.type;
}
}

class PreferencesPage : public ::testing::TestWithParam<PreferencesPageCase>
{
};

TEST_P(PreferencesPage, ShowPageSelectsTheTabOrSubTabOfTheType)
{
    const PreferencesPageCase& c = GetParam();
    PreferencesTwoTabController controller;
    std::unique_ptr<KXPreferencesDialog> dialog(controller.createDialog());
    dialog->showPage(c.type, false);
    EXPECT_EQ(dialog->currentTab(), c.tab);
    EXPECT_TRUE(dialog->tabButton(c.tab)->isChecked());
    if (!c.subTab.isEmpty()) {
        auto* legal = dynamic_cast<KXPreferencesTabCompositum*>(dialog->items().at(1));
        EXPECT_EQ(legal->tabText(legal->currentIndex()), c.subTab);
    }
}

// Type 512 has to select outer tab 1 and then its sub-tab "AGB". No tab has type 4096, and the
// first tab is expected for it. An empty subTab skips the sub-tab check.
INSTANTIATE_TEST_SUITE_P(Types, PreferencesPage,
                         ::testing::Values(PreferencesPageCase{1, 0, QString()}, PreferencesPageCase{512, 1, QStringLiteral("AGB")},
                                           PreferencesPageCase{256, 1, QStringLiteral("Datenschutz")},
                                           PreferencesPageCase{4096, 0, QString()}));

TEST(PreferencesBoxDecision, ComboIndexAndDecisionMapBothWays)
{
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(KXPreferencesBox::decision2ComboBoxIndex(KXPreferencesBox::comboBoxIndex2Decision(index)), index);
    // The round trip above would also pass if two decisions were swapped, so the values for 1 and
    // 2 are pinned here.
    EXPECT_EQ(KXPreferencesBox::comboBoxIndex2Decision(1), KXDecision(1));
    EXPECT_EQ(KXPreferencesBox::comboBoxIndex2Decision(2), KXDecision(2));
    EXPECT_EQ(KXPreferencesBox::decision2ComboBoxIndex(KXDecision(5)), 0);
}
