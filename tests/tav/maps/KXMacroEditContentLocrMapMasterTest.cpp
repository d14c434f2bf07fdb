/*
 * Runs the edit macro of a legacy map in master mode, with an answerer playing the user. The
 * answerer is called for each prompt: it gives the section dialog a new section or cancels it, and
 * it answers the question about lost pins by the label of a choice. Afterwards the tests compare
 * the map's section and the pins left on the page, and one undo has to bring back both. The run
 * option and the prompts are shared by the process and are reset at the end.
 */
#include "KXBasisSettings.h"
#include "KXLegacyMapFixture.h"
#include "KXLegacyWebTestSupport.h"
#include "KXLocrMapDialog.h"
#include "KXMacroEditContentLocrMap.h"
#include "KXProgramOption.h"
#include "KXPromptScript.h"
#include "KXUndoController.h"

#include <gtest/gtest.h>

namespace {

// In master mode editing opens the section dialog; a new section that
// loses pins asks what becomes of them.
struct SectionCase
{
    const char* name;
    bool dialogAccepted;
    KXLocrMapConfig newSection;
    QString choice; // the answer to the pins question; empty: no question expected
    // False both when the dialog is cancelled and when the user keeps the previous section.
    bool sectionTaken;
    // Out of the fixture's two pins.
    int pinsLeft;
};

class KXMacroEditContentLocrMapMasterTest : public ::testing::TestWithParam<SectionCase>
{
protected:
    void SetUp() override
    {
        KXPromptScript::reset();
        // The fixture member is already built by now; the mode only has to be set before the macro
        // runs.
        KXBasisSettings::instance()->setRunOption(static_cast<int>(KXProgramOption::MasterMode));
    }
    void TearDown() override
    {
        KXBasisSettings::instance()->setRunOption(0);
        KXPromptScript::reset();
    }

    KXLegacyMapFixture fixture;
};

TEST_P(KXMacroEditContentLocrMapMasterTest, NewSection)
{
    const SectionCase& c = GetParam();
    const KXLocrMapConfig before = fixture.map->mapConfig();
    KXRequest::setAnswerer([&c](const KXPrompt& prompt) {
        // The cast tells the section dialog from the pins question, for which it gives null.
        if (auto* dialog = qobject_cast<KXLocrMapDialog*>(prompt.dialog)) {
            if (!c.dialogAccepted)
                return KXPromptAnswer::cancelled();
            // Sets the section on the dialog itself, so no web page has to answer.
            dialog->setMapConfig(c.newSection);
            return KXPromptAnswer::acceptedDialog();
        }
        return KXPromptScript::choose(prompt, c.choice);
    });
    // False even when the new section is taken.
    EXPECT_FALSE(KXMacroEditContentLocrMap(fixture.map).execute());

    QList<KXPrompt> questions;
    // The section dialog is recorded too, so only prompts of the choice kind count as questions.
    for (const KXPrompt& prompt : KXRequest::recordedPrompts()) {
        if (prompt.kind == KXPrompt::ExclusiveChoice)
            questions << prompt;
    }
    ASSERT_EQ(questions.size(), c.choice.isEmpty() ? 0 : 1);
    if (!questions.isEmpty()) {
        EXPECT_EQ(questions.first().title,
                  QStringLiteral("Nicht alle Markierungen auf der Karte passen auf die dargestellte Karte. "));
        EXPECT_EQ(questions.first().text, QStringLiteral("Durch die Veränderung des Kartenausschnitts sind nicht mehr "
                                                         "alle markierten Orte auf der Karte. Was möchten Sie tun? "));
        ASSERT_EQ(questions.first().choices.size(), 2);
        EXPECT_EQ(questions.first().choices.at(0).label, QStringLiteral("Markierungen außerhalb der Karte enfernen"));
        EXPECT_EQ(questions.first().choices.at(0).value, 2);
        EXPECT_EQ(questions.first().choices.at(1).label, QStringLiteral("Vorherigen Kartenausschnitt beibehalten"));
        EXPECT_EQ(questions.first().choices.at(1).value, 1);
    }
    EXPECT_EQ(fixture.map->mapConfig(), c.sectionTaken ? c.newSection : before);
    EXPECT_EQ(fixture.pinsOnPage(), c.pinsLeft);
}

// Worked case: the section from 50.0 to 50.2 north and 8.5 to 8.8 east holds Frankfurt (50.11,
// 8.68), but Mainz at 8.27 lies west of it, so one pin is left. The section around Munich holds
// neither, so removing leaves 0 and keeping the previous section leaves 2.
INSTANTIATE_TEST_SUITE_P(
    Sections, KXMacroEditContentLocrMapMasterTest,
    ::testing::Values(
        SectionCase{"keepsAllPins", true, KXLegacyMapFixture::section(50.5, 7.5, 49.5, 9.5), QString(), true, 2},
        SectionCase{"losesTwoPinsRemoved", true, KXLegacyMapFixture::section(48.3, 11.3, 48.0, 11.8),
                    QStringLiteral("Markierungen außerhalb der Karte enfernen"), true, 0},
        SectionCase{"losesTwoPinsKeepPrevious", true, KXLegacyMapFixture::section(48.3, 11.3, 48.0, 11.8),
                    QStringLiteral("Vorherigen Kartenausschnitt beibehalten"), false, 2},
        SectionCase{"losesOnePinRemoved", true, KXLegacyMapFixture::section(50.2, 8.5, 50.0, 8.8),
                    QStringLiteral("Markierungen außerhalb der Karte enfernen"), true, 1},
        SectionCase{"dialogCancelled", false, KXLegacyMapFixture::section(50.5, 7.5, 49.5, 9.5), QString(), false,
                    2}),
    [](const ::testing::TestParamInfo<SectionCase>& info) { return std::string(info.param.name); });

// Uses no test fixture, so it sets and resets the master mode and the prompts itself.
TEST(KXMacroEditContentLocrMapMasterUndoTest, RemovedPinsAndNewSectionComeBackInOneUndoStep)
{
    KXBasisSettings::instance()->setRunOption(static_cast<int>(KXProgramOption::MasterMode));
    KXLegacyMapFixture fixture;
    const KXLocrMapConfig before = fixture.map->mapConfig();
    const KXLocrMapConfig munich = KXLegacyMapFixture::section(48.3, 11.3, 48.0, 11.8);
    KXRequest::setAnswerer([&munich](const KXPrompt& prompt) {
        if (auto* dialog = qobject_cast<KXLocrMapDialog*>(prompt.dialog)) {
            dialog->setMapConfig(munich);
            return KXPromptAnswer::acceptedDialog();
        }
        return KXPromptScript::choose(prompt, QStringLiteral("Markierungen außerhalb der Karte enfernen"));
    });
    KXMacroEditContentLocrMap(fixture.map).execute();
    ASSERT_EQ(fixture.pinsOnPage(), 0);
    // A single undo() has to restore the two pins together with the section.
    fixture.model->undoController()->undo();
    EXPECT_EQ(fixture.pinsOnPage(), 2);
    EXPECT_EQ(fixture.map->mapConfig(), before);
    KXBasisSettings::instance()->setRunOption(0);
    KXPromptScript::reset();
}

} // namespace
