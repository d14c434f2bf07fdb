/*
 * Checks the text page of the details panel: copying a format to other texts, the spot-colour
 * switch, the actions tied to the spine, and the menu that stores, loads and resets the user's
 * default format. The format to be copied comes from the text format controller, a process-wide
 * instance, and the target dialog is answered by a function installed in KXRequest instead of a
 * user. Tests therefore set the state of the controller, the action registry and the font settings
 * they depend on before they act. Results are read from the character format of the text
 * documents, the page's widgets and the log.
 */
#include "../editor/KXEditorAreaFixture.h"

#include "KXActionRegistry.h"
#include "KXAreaText.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDetailsWidgetText.h"
#include "KXDisclosureGroup.h"
#include "KXFontSettings.h"
#include "KXLogger.h"
#include "KXOutlineConfig.h"
#include "KXSelectTextFormatTargetsDialog.h"
#include "KXSpotColorActivationButton.h"
#include "KXTextFormatController.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTextCursor>
#include <functional>

namespace {
// How the user answers the target dialog.
struct CopyCase
{
    // The first three fields after the name are input and expected undo steps: the answer given,
    // the format parts ticked in the dialog, and 0 or 1 steps. The last two say what the other
    // text must have taken over.
    const char* name;
    bool accepted;
    KXTextFormatMask parts;
    int steps;
    bool familyCopied;
    bool boldCopied;
};

// Reads the font of the first character: a cursor at position 1 reports the format of the
// character before it. The area must not be empty, which text() ensures by filling in a word.
QFont fontOf(KXAreaText* area)
{
    QTextCursor cursor(area->textDocument());
    cursor.setPosition(1);
    return cursor.charFormat().font();
}
} // namespace

class TextDetails : public KXEditorAreaFixture
{
protected:
    void SetUp() override
    {
        KXEditorAreaFixture::SetUp();
        page = new KXDetailsWidgetText(nullptr);
    }
    // The answerer goes first because it captures this fixture and would outlive it. The page is
    // deleted before the base class takes down its own state, in reverse of SetUp.
    void TearDown() override
    {
        KXRequest::setAnswerer(nullptr);
        delete page;
        KXEditorAreaFixture::TearDown();
    }

    KXAreaText* text(KXPage* on, const QRectF& rect)
    {
        auto* created = qobject_cast<KXAreaText*>(area(on, rect, KXAreaTypeText));
        created->setText(QStringLiteral("Sommer"));
        return created;
    }
    // The format the controller holds: a serif font set bold.
    static void useBoldSerif()
    {
        // Only the controller is changed here. The selected text keeps its own font, so a serif or
        // bold font found on another text must have come from the controller.
        KXTextFormat format;
        QFont font(QStringLiteral("DejaVu Serif"), 30);
        font.setBold(true);
        format.setFont(font);
        KXTextFormatController::instance()->setCurrentTextFormat(format);
    }
    // Answers the target dialog and keeps what it was given.
    void answerDialog(bool accepted, KXTextFormatMask parts)
    {
        // Dialogs of other kinds are cancelled. For the target dialog the parts are set before the
        // format is read, and the format is kept even when the answer is to cancel, so a test can
        // inspect what was offered without copying anything.
        KXRequest::setAnswerer([this, accepted, parts](const KXPrompt& prompt) {
            auto* dialog = qobject_cast<KXSelectTextFormatTargetsDialog*>(prompt.dialog);
            if (!dialog)
                return KXPromptAnswer::cancelled();
            dialog->setFormatChanges(parts);
            shownFormat = dialog->format();
            return accepted ? KXPromptAnswer::acceptedDialog() : KXPromptAnswer::cancelled();
        });
    }

    KXDetailsWidgetText* page = nullptr;
    KXTextFormat shownFormat;
};

class TextDetailsCopy : public TextDetails, public ::testing::WithParamInterface<CopyCase>
{
};

TEST_P(TextDetailsCopy, TheTargetDialogDecidesWhetherTheFormatIsCopiedInOneStep)
{
    KXAreaText* source = text(left, {100, 100, 300, 100});
    KXAreaText* other = text(right, {100, 100, 300, 100});
    select({source});
    // Set after the selection, since selecting a text can itself change the format that the
    // controller holds.
    useBoldSerif();
    answerDialog(GetParam().accepted, GetParam().parts);
    page->applyToOtherObjectsClicked();
    // The count is absolute: the cancelled case expects 0, so creating and selecting the texts
    // must leave no undo step either.
    EXPECT_EQ(undoSteps(), GetParam().steps);
    EXPECT_EQ(fontOf(other).family() == QStringLiteral("DejaVu Serif"), GetParam().familyCopied);
    EXPECT_EQ(fontOf(other).bold(), GetParam().boldCopied);
    // One undo has to take back the whole copy. After a cancelled dialog there is nothing to undo.
    if (GetParam().steps == 1) {
        undo();
        EXPECT_FALSE(fontOf(other).bold());
        EXPECT_NE(fontOf(other).family(), QStringLiteral("DejaVu Serif"));
    }
}

// With only the family ticked the other text becomes serif but stays unbold, although the
// controller's font is both.
INSTANTIATE_TEST_SUITE_P(
    Answers, TextDetailsCopy,
    ::testing::Values(CopyCase{"Cancelled", false, KXTextFormatAll, 0, false, false},
                      CopyCase{"AcceptedWithAllParts", true, KXTextFormatAll, 1, true, true},
                      CopyCase{"AcceptedWithTheFontOnly", true, KXTextFormatFamily, 1, true, false}),
    [](const ::testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });

TEST_F(TextDetails, TheCopiedFormatTakesTheOutlineOfTheFirstSelectedText)
{
    KXAreaText* outlined = text(left, {100, 100, 300, 100});
    KXOutlineConfig outline;
    outline.setColor(Qt::red);
    outline.setWidth(KXDistance(4));
    outlined->setOutlineConfig(outline);
    answerDialog(false, KXTextFormatAll);
    // The controller is the program's one; an earlier selection may have left an outline in it.
    KXTextFormatController::instance()->setCurrentTextFormat(KXTextFormat());

    // With nothing selected the offered outline must be the default one, because the controller
    // has just been cleared. The second round then differs only in the selection, so the red
    // outline must come from the selected text.
    select({});
    page->applyToOtherObjectsClicked();
    EXPECT_EQ(shownFormat.outline(), KXOutlineConfig());

    select({outlined});
    page->applyToOtherObjectsClicked();
    EXPECT_EQ(shownFormat.outline(), outline);
}

// The spot-colour switch follows the first selected text area.
struct SelectionCase
{
    const char* name;
    // A function and not a list, because the areas can only be created once the fixture of the
    // running test exists, long after the parameters are built. It takes the base class since
    // TextDetailsSelection is declared further down; the cast back holds because only that fixture
    // calls it.
    std::function<KXAreaAbstractList(TextDetails*)> select;
    bool checked;
    bool enabled;
};

class TextDetailsSelection : public TextDetails, public ::testing::WithParamInterface<SelectionCase>
{
public:
    // These helpers are public so that the lambdas in the parameter list, which stand outside the
    // class, can call them.
    KXAreaText* textOn(KXPage* on, bool spotColour)
    {
        KXAreaText* created = text(on, {100, 100, 300, 100});
        created->setSpotColorApplied(spotColour);
        return created;
    }
    KXAreaAbstract* photo() { return area(left, {500, 500, 100, 100}); }
    KXScene* doublePage() { return scene; }
    // Being the spine text is a role given by the product and not a type of its own: an ordinary
    // text on the first page is registered as the spine area.
    KXAreaText* spineText()
    {
        KXAreaText* spine = textOn(scene->pages().first(), false);
        product->setSpineArea(spine);
        return spine;
    }
};

TEST_P(TextDetailsSelection, TheFirstTextDecidesTheSpotColourSwitch)
{
    scene->setSpotColorAllowed(true);
    // The state before, which a selection without texts leaves alone.
    page->setSpotColorChecked(true);
    page->setSpotColorEnabled(true);
    KXActionRegistry* registry = KXActionRegistry::instance();
    // The registry outlives each test, and a spine text selected earlier may have left these three
    // alignment actions disabled.
    for (int type : {373, 374, 375})
        registry->setActionEnabled(type, true);
    emit KXDetailsDockWidgetManager::instance()->selectedAreasChanged(GetParam().select(this));
    EXPECT_EQ(page->spotColorActivationButton()->isChecked(), GetParam().checked);
    EXPECT_EQ(page->spotColorActivationButton()->isEnabled(), GetParam().enabled);
}

// The switch starts checked and enabled, so a photo alone must leave it that way, while a plain
// text behind a photo must uncheck it. The spine text turns both off. On a double page that allows
// nothing but the spot colour the switch stays checked but is locked.
INSTANTIATE_TEST_SUITE_P(
    Selections, TextDetailsSelection,
    ::testing::Values(
        SelectionCase{"PhotoOnlyChangesNothing",
                      [](TextDetails* t) {
                          return KXAreaAbstractList{static_cast<TextDetailsSelection*>(t)->photo()};
                      },
                      true, true},
        SelectionCase{"PhotoThenPlainText",
                      [](TextDetails* t) {
                          auto* s = static_cast<TextDetailsSelection*>(t);
                          return KXAreaAbstractList{s->photo(), s->textOn(s->doublePage()->pages().first(), false)};
                      },
                      false, true},
        SelectionCase{"SpotColourText",
                      [](TextDetails* t) {
                          auto* s = static_cast<TextDetailsSelection*>(t);
                          return KXAreaAbstractList{s->textOn(s->doublePage()->pages().first(), true)};
                      },
                      true, true},
        SelectionCase{"SpineText",
                      [](TextDetails* t) {
                          auto* s = static_cast<TextDetailsSelection*>(t);
                          return KXAreaAbstractList{s->spineText()};
                      },
                      false, false},
        SelectionCase{"DoublePageOfSpotColourOnly",
                      [](TextDetails* t) {
                          auto* s = static_cast<TextDetailsSelection*>(t);
                          s->doublePage()->setSpotColorOnly(true);
                          return KXAreaAbstractList{s->textOn(s->doublePage()->pages().first(), true)};
                      },
                      true, false}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST_F(TextDetails, OnlyTheSpineTextDisablesTheThreeAlignments)
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    // Reads the three states anew on each call, so one comparison covers all of them and a failure
    // shows which one differs.
    const auto enabled = [registry] {
        return std::vector<bool>{registry->action(373)->isEnabled(), registry->action(374)->isEnabled(),
                                 registry->action(375)->isEnabled()};
    };
    KXAreaText* spine = text(left, {0, 0, 50, 400});
    product->setSpineArea(spine);
    page->editorSelectionChanged({spine});
    EXPECT_EQ(enabled(), std::vector<bool>(3, false));
    // An ordinary text must switch the actions on again; leaving them as the spine text set them
    // would fail here.
    page->editorSelectionChanged({text(left, {0, 0, 300, 100})});
    EXPECT_EQ(enabled(), std::vector<bool>(3, true));
}

TEST_F(TextDetails, TheSpineOptionIsShownWhileItsActionIsEnabled)
{
    // The group can only be visible inside a shown page, so the checks for true depend on this.
    page->show();
    QAction* spine = KXActionRegistry::instance()->action(520);
    spine->setEnabled(false);
    EXPECT_FALSE(page->takeTitleToSpineGroup()->isVisible());
    // The state rules show and enable it together (an invisible action stays disabled).
    spine->setVisible(true);
    spine->setEnabled(true);
    EXPECT_TRUE(page->takeTitleToSpineGroup()->isVisible());
    // The action stays visible and is only disabled, which shows that the enabled state alone is
    // enough to hide the group.
    spine->setEnabled(false);
    EXPECT_FALSE(page->takeTitleToSpineGroup()->isVisible());
}

// The entries of "Weitere Funktionen" after the copy: their usage lines and
// what they do with the user's stored format.
struct DefaultCase
{
    // The entry is the menu text used to find the action, and the line is what it must log. The
    // two flags tell whether the stored format and the selected text are italic afterwards.
    const char* name;
    const char* entry;
    const char* line;
    bool italicStored;
    bool italicOnText;
};

class TextDetailsDefaults : public TextDetails, public ::testing::WithParamInterface<DefaultCase>
{
};

TEST_P(TextDetailsDefaults, EachEntryLogsItsLineAndWorksOnTheStoredFormat)
{
    // Begins from the factory format and then stores an italic one, while the controller gets a
    // plain format. The two differ on purpose: whichever is italic afterwards shows the direction
    // in which the entry moved the format.
    KXFontSettings::instance()->resetUserFormatToFactoryDefault();
    KXTextFormat italic;
    QFont font = italic.font();
    font.setItalic(true);
    italic.setFont(font);
    KXFontSettings::instance()->setUserTextFormat(italic);
    KXTextFormatController::instance()->setCurrentTextFormat(KXTextFormat());
    KXAreaText* selected = text(left, {100, 100, 300, 100});
    select({selected});

    auto* button = page->findChild<QPushButton*>(QStringLiteral("applyToOtherTargetsButton"));
    ASSERT_TRUE(button && button->menu());
    QStringList lines;
    QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, page,
                     [&lines](const QString& line) { lines << line; });
    for (QAction* entry : button->menu()->actions()) {
        if (entry->text() == QString::fromUtf8(GetParam().entry))
            entry->trigger();
    }
    // value(0) gives an empty string when nothing was logged, so the test then fails with a
    // message instead of reading past the end. The usage line must be the first one after the
    // trigger.
    EXPECT_EQ(lines.value(0), QString::fromUtf8(GetParam().line));
    EXPECT_EQ(KXFontSettings::instance()->format().font().italic(), GetParam().italicStored);
    EXPECT_EQ(fontOf(selected).italic(), GetParam().italicOnText);
    // The font settings are shared by the process, so the italic format must not remain for later
    // tests.
    KXFontSettings::instance()->resetUserFormatToFactoryDefault();
}

// Saving puts the controller's plain format over the stored italic one and leaves the text alone.
// Loading keeps the stored format and makes the selected text italic. Resetting drops the italic
// from the store without touching the text.
INSTANTIATE_TEST_SUITE_P(
    Entries, TextDetailsDefaults,
    ::testing::Values(DefaultCase{"Save", "Als Standard speichern", "DIALOG:otherTargets ACTION:save NAME:textFormat",
                                  false, false},
                      DefaultCase{"Load", "Standard laden", "DIALOG:otherTargets ACTION:load NAME:textFormat", true,
                                  true},
                      DefaultCase{"Reset", "Standard zurücksetzen", "DIALOG:otherTargets ACTION:reset NAME:textFormat",
                                  false, false}),
    [](const ::testing::TestParamInfo<DefaultCase>& info) { return std::string(info.param.name); });

TEST_F(TextDetails, TheMenuOffersTheCopyThenTheDefaults)
{
    auto* button = page->findChild<QPushButton*>(QStringLiteral("applyToOtherTargetsButton"));
    ASSERT_TRUE(button && button->menu());
    QStringList texts;
    // Separators become "-", so a single comparison fixes the order, the wording and the place of
    // the dividing line.
    for (QAction* entry : button->menu()->actions())
        texts << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Auf weitere Objekte anwenden..."), QStringLiteral("-"),
                                  QStringLiteral("Als Standard speichern"), QStringLiteral("Standard laden"),
                                  QStringLiteral("Standard zurücksetzen")}));
    EXPECT_EQ(button->text(), QStringLiteral("Weitere Funktionen"));
}
