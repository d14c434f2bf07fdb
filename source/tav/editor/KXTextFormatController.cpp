/*
 * Changes the text format of the selected text areas and keeps the editor's format controls in
 * step with it. The setters work on two sides: the shared KXTextFormatConfig, which holds the
 * current format, and the text areas found in the canvas selection at that moment. Area changes go
 * through area methods or undo commands, in many setters grouped in a macro on the product's
 * model. In the other direction, a change signalled by the configuration leads to
 * updateTextControls, which writes the format into the registered actions. Colours for areas pass
 * through printableColor first, and the user's saved format is read and written through
 * KXFontSettings.
 */
#include "KXTextFormatController.h"

#include "KXActionRegistry.h"
#include "KXAreaText.h"
#include "KXColorSelectionAction.h"
#include "KXDistanceAction.h"
#include "KXArticle.h"
#include "KXFontCreator.h"
#include "KXFontFamilyAction.h"
#include "KXFontSettings.h"
#include "KXGraphicsPagesView.h"
#include "KXLogger.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXScalarAction.h"
#include "KXTextFormatChange.h"
#include "KXTextFormatConfig.h"
#include "KXUndoCommandAreaSetBackgroundColor.h"
#include "KXUndoCommandAreaSetTextFormat.h"

#include <QAction>
#include <QSignalBlocker>
#include <functional>

namespace {
// The numbers must match the ones the actions are registered under, because KXActionRegistry finds
// the actions by them; the logger is given the same numbers for font family and size.
const int ACTION_FONT_FAMILY = 106;
const int ACTION_FONT_COLOR = 107;
const int ACTION_FONT_SIZE = 162;
const int ACTION_BOLD = 17;
const int ACTION_ITALIC = 18;
const int ACTION_UNDERLINE = 19;
// The alignment switches by the alignment flag each sets.
const QList<QPair<int, KXAlignment>> ALIGNMENT_ACTIONS = {
    {13, Qt::AlignLeft}, {14, Qt::AlignRight}, {15, Qt::AlignJustify}, {16, Qt::AlignHCenter},
    {373, Qt::AlignTop}, {374, Qt::AlignVCenter}, {375, Qt::AlignBottom}};
const int ACTION_BOX_COLOR = 132;
const int ACTION_OUTLINE_COLOR = 513;
const int ACTION_OUTLINE_WIDTH = 514;
const int ACTION_INDENT = 515;
const int ACTION_LINE_HEIGHT = 522;

// One user action on the selected texts: the configuration and each
// area change inside one macro of the product.
void inAreaMacro(KXTextFormatController* controller, const std::function<void()>& changeConfig,
                 const std::function<void(KXAreaText*)>& changeArea, const std::function<void()>& finish = {})
{
    // The macro belongs to the model of the first selected text. Without a selected text it gets a
    // null model, and changeConfig still runs, so the configuration takes the new value even with
    // nothing selected.
    const QList<KXAreaText*> first = controller->targetAreas();
    KXMacroListOfCommands macro(first.isEmpty() ? nullptr : first.first()->model());
    macro.beginMacro();
    changeConfig();
    // The targets are asked for again instead of reusing the list from above, so the loop follows
    // the selection as it stands after changeConfig. The configuration comes first because some
    // callers read the value for the areas back from it.
    for (KXAreaText* area : controller->targetAreas())
        changeArea(area);
    // Runs before endMacro, so whatever finish triggers still falls inside the macro.
    if (finish)
        finish();
    macro.endMacro();
}

// Format changes given to all targets as one step; nothing without targets.
void runFormatCommand(const KXAreaAbstractList& targets, const QList<KXTextFormatChange>& changes)
{
    // The check has to come first, since the model is taken from the first target.
    if (targets.isEmpty())
        return;
    KXMacroListOfCommands macro(targets.first()->model());
    macro.beginMacro();
    // Each change becomes a command of its own over the whole target list: two changes on five
    // areas give two commands, not ten.
    for (const KXTextFormatChange& change : changes)
        macro.add(new KXUndoCommandAreaSetTextFormat(targets, change));
    macro.execute();
    macro.endMacro();
}
}

// The default family is set before the signal is connected, so this first change cannot call back
// into updateTextControls while the controller is still being built. qOverload<>() picks the
// overload without arguments.
KXTextFormatController::KXTextFormatController()
{
    setObjectName(QStringLiteral("KXTextFormatController"));
    textFormatConfig()->setFontFamily(KXFontCreator::defaultFontFamily());
    connect(textFormatConfig(), &KXTextFormatConfig::currentTextFormatChanged, this,
            qOverload<>(&KXTextFormatController::updateTextControls));
}

KXTextFormatConfig* KXTextFormatController::textFormatConfig() const
{
    return KXTextFormatConfig::instance();
}

void KXTextFormatController::setCurrentTextFormat(const KXTextFormat& theFormat)
{
    textFormatConfig()->setCurrentTextFormat(theFormat);
}

KXTextFormat KXTextFormatController::currentTextFormat() const
{
    return textFormatConfig()->currentTextFormat();
}

// Refreshes the controls from the configuration's own format, with the range 0 to 0 and the value
// -1 in place of a real text position.
void KXTextFormatController::updateTextControls()
{
    updateTextControls(currentTextFormat(), KXIntRange(0, 0), -1);
}

// The configuration takes the format before the controls show it, and textControlsUpdated goes out
// last, so its receivers find the controls already up to date.
void KXTextFormatController::updateTextControls(const KXTextFormat& format, const KXIntRange& range, int value)
{
    textFormatConfig()->configure(format, range, value);
    KXActionRegistry::instance()->setActionEnabled(ACTION_FONT_COLOR, fontColorEnabled());
    showInControls(format);
    emit textControlsUpdated();
}

// Writes a format into the actions without touching any area. The style and alignment actions have
// to be registered before the first call, because they are used directly; the family, colour,
// distance and line height actions are skipped when the lookup gives no action of the expected
// type.
void KXTextFormatController::showInControls(const KXTextFormat& format)
{
    KXActionRegistry* registry = KXActionRegistry::instance();
    // Showing the format calls no tool: a style switch that showed "bold"
    // for a text that is not would make the next Ctrl+B take bold off.
    const QFont font = format.font();
    for (const auto& style : {qMakePair(ACTION_BOLD, font.bold()), qMakePair(ACTION_ITALIC, font.italic()),
                              qMakePair(ACTION_UNDERLINE, font.underline())}) {
        QAction* styleAction = registry->action(style.first);
        const QSignalBlocker blocker(styleAction);
        styleAction->setChecked(style.second);
    }
    // A text without an alignment flag shows at the top left.
    KXAlignment shown = format.alignment();
    // Each axis is completed on its own: a format with just Qt::AlignHCenter gains Qt::AlignTop,
    // so the switches 16 and 373 show as on and the other five as off.
    if (!(shown & KXHorizontalAlignmentMask))
        shown |= Qt::AlignLeft;
    if (!(shown & KXVerticalAlignmentMask))
        shown |= Qt::AlignTop;
    for (const auto& alignment : ALIGNMENT_ACTIONS) {
        QAction* alignmentAction = registry->action(alignment.first);
        const QSignalBlocker blocker(alignmentAction);
        alignmentAction->setChecked(shown & alignment.second);
    }
    if (auto* family = qobject_cast<KXFontFamilyAction*>(registry->action(ACTION_FONT_FAMILY)))
        family->setCurrentFamily(font.family());
    if (auto* color = qobject_cast<KXColorSelectionAction*>(registry->action(ACTION_FONT_COLOR)))
        color->setColor(format.foreground());
    if (auto* box = qobject_cast<KXColorSelectionAction*>(registry->action(ACTION_BOX_COLOR)))
        box->setColor(format.background());
    if (auto* outline = qobject_cast<KXColorSelectionAction*>(registry->action(ACTION_OUTLINE_COLOR)))
        outline->setColor(format.outline().color());
    if (auto* width = qobject_cast<KXDistanceAction*>(registry->action(ACTION_OUTLINE_WIDTH)))
        width->setDistance(format.outline().width().value(KXDistanceUnit::Shown));
    if (auto* indent = qobject_cast<KXDistanceAction*>(registry->action(ACTION_INDENT)))
        indent->setDistance(format.indentMargin().value(KXDistanceUnit::Shown));
    if (auto* lineHeight = qobject_cast<KXScalarAction*>(registry->action(ACTION_LINE_HEIGHT)))
        lineHeight->setValue(format.lineHeight());
}

// Answers an empty list while there is no canvas, so callers need no check of their own for a
// closed view.
KXAreaAbstractList KXTextFormatController::selectedAreas() const
{
    KXGraphicsPagesView* canvas = KXPhotoFunController::instance()->graphicsPagesView();
    return canvas ? canvas->selectedAreas() : KXAreaAbstractList();
}

// Worked out anew on every call from the canvas selection; selected areas that are not texts are
// left out, so a mixed selection changes its texts alone.
QList<KXAreaText*> KXTextFormatController::targetAreas() const
{
    return selectedAreas().filter<KXAreaText>();
}

// The same texts as targetAreas, in the list type the undo commands take.
KXAreaAbstractList KXTextFormatController::targetAreasAbstract() const
{
    KXAreaAbstractList result;
    for (KXAreaText* area : targetAreas())
        result << area;
    return result;
}

// Without an open product this answers a default-built article, so printableColor can ask it in
// any state.
KXArticle KXTextFormatController::article() const
{
    KXModel* product = KXPhotoFunController::instance()->model();
    return product ? product->article() : KXArticle();
}

// Replaces the alignment on one axis and keeps the other. The new flag is expected to name a
// single axis: with Right and Bottom before, Left gives Left and Bottom, while Top gives Top and
// Right.
KXAlignment KXTextFormatController::mergeAlignment(KXAlignment oldAlignment, KXAlignment newAlignment)
{
    if (newAlignment & KXVerticalAlignmentMask)
        return newAlignment | (oldAlignment & KXHorizontalAlignmentMask);
    return newAlignment | (oldAlignment & KXVerticalAlignmentMask);
}

// Turns a colour into the grey of the same brightness for articles that print in grey, and passes
// it through unchanged for others. The weights 11, 16 and 5 add up to 32, so white stays 255,
// while pure red gives 11 * 255 / 32 = 87. Alpha is kept, so a transparent colour stays
// transparent.
QColor KXTextFormatController::printableColor(const QColor& color) const
{
    if (!article().productImageFXsAreGray())
        return color;
    const int grey = (11 * color.red() + 16 * color.green() + 5 * color.blue()) / 32;
    return QColor(grey, grey, grey, color.alpha());
}

// One blocking text is enough to block the whole selection. Texts without an applied spot colour
// or without a model do not count. An ink value of 0x1 shows the difference: it blocks with strict
// off, but not with strict on.
bool KXTextFormatController::spotColorBlocks(bool strict) const
{
    // A text printed in silver, white or copper ink takes no colour of its
    // own (strict: the font colour); any ink rules out an outline.
    for (KXAreaText* area : targetAreas()) {
        if (!area->spotColorApplied() || !area->model())
            continue;
        const int ink = area->model()->spotColor().value();
        if (strict ? (ink & (0x2 | 0x4 | 0x8)) != 0 : ink != 0)
            return true;
    }
    return false;
}

bool KXTextFormatController::fontColorEnabled() const
{
    return !spotColorBlocks(true) && !targetAreas().isEmpty();
}

bool KXTextFormatController::outlineEnabled() const
{
    return !spotColorBlocks(false) && !targetAreas().isEmpty();
}

QFont KXTextFormatController::currentFont() const
{
    return currentTextFormat().font();
}

QString KXTextFormatController::getFontFamily() const
{
    return currentFont().family();
}

// QFont answers -1 here when its size was set in pixels instead of points.
int KXTextFormatController::getFontSize() const
{
    return currentFont().pointSize();
}

// The format saved as the user's preference, which can differ from currentTextFormat until
// loadPreferences or savePreferences brings the two together.
KXTextFormat KXTextFormatController::currentUserTextFormat() const
{
    return KXFontSettings::instance()->format();
}

bool KXTextFormatController::isUserTextFormatDefault() const
{
    return KXFontSettings::instance()->isUserFormatDefault();
}

// Changes the configuration alone; setTextBackgroundColor is the one that also changes the areas.
void KXTextFormatController::updateTextBGColor(const QColor& color)
{
    textFormatConfig()->silentUpdateBGColor(color);
}

void KXTextFormatController::toggleTextBold(bool theEnabledFlag)
{
    inAreaMacro(
        this, [&] { textFormatConfig()->setFontBold(theEnabledFlag); },
        [&](KXAreaText* area) { area->toggleTextBold(theEnabledFlag); });
}

void KXTextFormatController::toggleTextItalics(bool theEnabledFlag)
{
    inAreaMacro(
        this, [&] { textFormatConfig()->setFontItalic(theEnabledFlag); },
        [&](KXAreaText* area) { area->toggleTextItalics(theEnabledFlag); });
}

void KXTextFormatController::toggleTextUnderlined(bool theEnabledFlag)
{
    inAreaMacro(
        this, [&] { textFormatConfig()->setFontUnderline(theEnabledFlag); },
        [&](KXAreaText* area) { area->toggleTextUnderlined(theEnabledFlag); });
}

// The configuration gets the merged alignment, so its vertical part survives, while the areas are
// handed the bare horizontal flag.
void KXTextFormatController::setTextAlignment(KXAlignment flag)
{
    inAreaMacro(
        this, [&] { textFormatConfig()->setAlignment(mergeAlignment(currentTextFormat().alignment(), flag)); },
        [&](KXAreaText* area) { area->setTextAlignment(flag); });
    // A click on the switch already on would otherwise leave it off.
    showInControls(currentTextFormat());
}

void KXTextFormatController::setTextAlignLeft()
{
    setTextAlignment(Qt::AlignLeft);
}

void KXTextFormatController::setTextAlignRight()
{
    setTextAlignment(Qt::AlignRight);
}

void KXTextFormatController::setTextAlignCentered()
{
    setTextAlignment(Qt::AlignHCenter);
}

void KXTextFormatController::setTextAlignJustified()
{
    setTextAlignment(Qt::AlignJustify);
}

// Unlike the horizontal case, nothing is stored without a selected text. The controls are
// refreshed in either case, so a switch clicked without a target falls back to the stored
// alignment.
void KXTextFormatController::setTextVAlignment(KXAlignment flag)
{
    const KXAreaAbstractList targets = targetAreasAbstract();
    if (!targets.isEmpty()) {
        textFormatConfig()->setAlignment((currentTextFormat().alignment() & KXHorizontalAlignmentMask) | flag);
        runFormatCommand(targets, {KXTextFormatChange::createVAlignmentChange(flag)});
    }
    showInControls(currentTextFormat());
}

void KXTextFormatController::setTextVAlignTop()
{
    setTextVAlignment(Qt::AlignTop);
}

void KXTextFormatController::setTextVAlignCentered()
{
    setTextVAlignment(Qt::AlignVCenter);
}

void KXTextFormatController::setTextVAlignBottom()
{
    setTextVAlignment(Qt::AlignBottom);
}

// Returns before the macro when no text is selected, so the configuration keeps its line height;
// the bold, italic and underline switches change it even then.
void KXTextFormatController::setTextLineHeight(int theLineHeight)
{
    if (targetAreas().isEmpty())
        return;
    inAreaMacro(
        this, [&] { textFormatConfig()->setLineHeight(theLineHeight); },
        [&](KXAreaText* area) { area->setTextLineHeight(theLineHeight); });
}

// One distance serves as both vertical and horizontal padding. The two changes run in one macro,
// so they belong to the same step.
void KXTextFormatController::setTextIndent(const KXDistance& theIndent)
{
    const KXAreaAbstractList targets = targetAreasAbstract();
    if (targets.isEmpty())
        return;
    runFormatCommand(targets, {KXTextFormatChange::createVPaddingChange(theIndent),
                               KXTextFormatChange::createHPaddingChange(theIndent)});
    textFormatConfig()->setIndentMargin(theIndent);
}

// The areas get the family read back from the configuration, not the argument, so both sides hold
// the same name. The favourite is added once per action, however many texts are selected.
void KXTextFormatController::setTextFamily(const QString& textFamily)
{
    KXLogger::instance()->legacyLog(QStringLiteral("CP: family=%1").arg(textFamily));
    KXLogger::instance()->logAction(ACTION_FONT_FAMILY);
    inAreaMacro(
        this,
        [&] {
            textFormatConfig()->setFontFamily(textFamily);
            KXFontSettings::instance()->addFavoriteFont(textFamily);
        },
        [&](KXAreaText* area) { area->setTextFamily(getFontFamily()); });
}

// The size is read back from the configuration in the same way, and the controls are refreshed as
// the last act inside the macro.
void KXTextFormatController::setTextSize(int fontSize)
{
    KXLogger::instance()->legacyLog(QStringLiteral("CP: textsize=%1").arg(fontSize));
    KXLogger::instance()->logAction(ACTION_FONT_SIZE);
    inAreaMacro(
        this, [&] { textFormatConfig()->setFontPointSize(fontSize); },
        [&](KXAreaText* area) { area->setTextSize(getFontSize()); }, [this] { updateTextControls(); });
}

// No common size is passed on: each area gets just the direction and steps by itself, so texts of
// different sizes are not forced to one size. The configuration is not changed here, hence the
// empty first function.
void KXTextFormatController::increaseOrDecreaseFontSizeInSteps(KXTextFormatMaskEnum theChangeMode)
{
    inAreaMacro(
        this, [] {}, [&](KXAreaText* area) { area->increaseOrDecreaseTextSize(theChangeMode); });
    updateTextControls();
}

void KXTextFormatController::increaseTextSize()
{
    increaseOrDecreaseFontSizeInSteps(KXTextFormatIncreaseSize);
}

void KXTextFormatController::decreaseTextSize()
{
    increaseOrDecreaseFontSizeInSteps(KXTextFormatDecreaseSize);
}

// The configuration keeps the colour as chosen, while the areas get the printable one: on a grey
// article pure red stays red in the configuration and reaches the texts as 87, 87, 87.
void KXTextFormatController::setTextColor(const QColor& theColor)
{
    KXLogger::instance()->log(QStringLiteral("CP: textcolor=%1").arg(theColor.name()));
    const QColor printed = printableColor(theColor);
    inAreaMacro(
        this, [&] { textFormatConfig()->setFGColor(theColor); },
        [&](KXAreaText* area) { area->setTextColor(printed); });
}

// The chosen colour is stored even without a selected text; the areas get the printable version of
// it.
void KXTextFormatController::setTextBackgroundColor(const QColor& theColor)
{
    KXLogger::instance()->log(QStringLiteral("CP: textboxcolor=%1").arg(theColor.name()));
    textFormatConfig()->setBGColor(theColor);
    const KXAreaAbstractList targets = targetAreasAbstract();
    if (targets.isEmpty())
        return;
    // The command has to exist before the macro, which takes its model from it.
    auto* command = new KXUndoCommandAreaSetBackgroundColor(targets, printableColor(theColor));
    KXMacroListOfCommands macro(command->model());
    macro.add(command);
    macro.execute();
}

void KXTextFormatController::setTextOutlineColor(const QColor& theColor)
{
    KXLogger::instance()->log(QStringLiteral("CP: textoutlinecolor=%1").arg(theColor.name()));
    const QColor printed = printableColor(theColor);
    KXOutlineConfig last;
    for (KXAreaText* area : targetAreas()) {
        KXOutlineConfig outline = area->outlineConfig();
        outline.setColor(printed);
        // An outline that is off gets the width 1.0 along with a visible colour, as the colour
        // alone would not show. One already on keeps its width, and choosing transparent leaves
        // the width alone. The comparison also works on grey articles, since Qt::transparent is
        // black with alpha 0 and comes out of printableColor unchanged.
        if (printed != QColor(Qt::transparent) && !outline.isEnabled())
            outline.setWidth(KXDistance(1.0));
        area->setOutlineConfig(outline);
        last = outline;
    }
    textFormatConfig()->silentUpdateOutlineConfig(last);
}

// Each area's own outline is read first and just its width replaced, so texts with different
// outline colours keep them. With several texts, the configuration ends up with the outline of the
// last one.
void KXTextFormatController::setTextOutlineWidth(const KXDistance& theWidth)
{
    KXLogger::instance()->log(QStringLiteral("CP: textoutlinewidth=%1").arg(theWidth.describeForLog()));
    KXOutlineConfig last;
    for (KXAreaText* area : targetAreas()) {
        KXOutlineConfig outline = area->outlineConfig();
        outline.setWidth(theWidth);
        area->setOutlineConfig(outline);
        last = outline;
    }
    textFormatConfig()->silentUpdateOutlineConfig(last);
}

void KXTextFormatController::savePreferences()
{
    KXFontSettings::instance()->setUserTextFormat(currentTextFormat());
}

// Makes the saved format current and applies it with KXTextFormatAll to the selected texts, in one
// command. Without a selected text just the configuration changes; the format is returned either
// way.
KXTextFormat KXTextFormatController::loadPreferences()
{
    const KXTextFormat format = currentUserTextFormat();
    setCurrentTextFormat(format);
    const KXAreaAbstractList targets = targetAreasAbstract();
    if (!targets.isEmpty()) {
        KXMacroListOfCommands macro(targets.first()->model());
        macro.add(new KXUndoCommandAreaSetTextFormat(targets, KXTextFormatChange(format, KXTextFormatAll)));
        macro.execute();
    }
    return format;
}

// The reset has to come first, because loadPreferences reads the saved format again and applies it
// to the configuration and the selected texts.
KXTextFormat KXTextFormatController::resetToFactoryDefault()
{
    KXFontSettings::instance()->resetUserFormatToFactoryDefault();
    return loadPreferences();
}
