/*
 * Decides for an action type number which object carries it out, whether the action starts checked
 * and how it is wired to its receiver. The number tables feed actionTarget; what they and the
 * single numbers tested there leave open goes to the base class. connectAction first makes the
 * connections special to this program, then lets the base class connect the rest, except for font
 * family and distance actions, whose signals carry a value.
 */
#include "KXActionFactoryTAV.h"

#include "KXActionTrampolinTAV.h"
#include "KXAppearanceConfig.h"
#include "KXApplicationController.h"
#include "KXAreaCreationController.h"
#include "KXAreaPositionController.h"
#include "KXAreaSettingController.h"
#include "KXAutoLayoutController.h"
#include "KXBackgroundController.h"
#include "KXBasisSettings.h"
#include "KXContentController.h"
#include "KXContentControllerRegistry.h"
#include "KXDialogController.h"
#include "KXFotoSelectionController.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDistance.h"
#include "KXDistanceAction.h"
#include "KXEditorSettings.h"
#include "KXFontFamilyAction.h"
#include "KXFontListModel.h"
#include "KXFontListModelFactory.h"
#include "KXFontTester.h"
#include "KXFotoEditorInterface.h"
#include "KXFotoSourceControllerRegistry.h"
#include "KXGraphicsPagesView.h"
#include "KXGridSettings.h"
#include "KXMainWindow.h"
#include "KXMapPointsOfInterestController.h"
#include "KXModelBaseSettings.h"
#include "KXOrderDeadlineController.h"
#include "KXOrderDisplayController.h"
#include "KXPageController.h"
#include "KXPageNavigationController.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunPreviewController.h"
#include "KXProductPropertiesDialogController.h"
#include "KXProgramUpdateJobScheduler.h"
#include "KXTemplateController.h"
#include "KXTextFormatController.h"
#include "KXUserTemplateHandler.h"

#include <QAction>
#include <QDebug>
#include <QMetaMethod>
#include <QPointer>
#include <initializer_list>
#include <utility>

namespace {
// Action types given as single numbers and ranges.
struct TypeSet
{
    // Both ends of a pair belong to the range. The initializer_list only refers to its array,
    // which lives as long as the table because the table is initialized directly from braces at
    // namespace scope; a TypeSet built inside a function and returned would refer to a dead array.
    std::initializer_list<std::pair<int, int>> ranges;
    // Tries the ranges in turn, so they need no order: with {2, 6} and {28, 28}, type 6 matches
    // and type 7 does not.
    bool contains(int type) const
    {
        for (const auto& range : ranges) {
            if (type >= range.first && type <= range.second)
                return true;
        }
        return false;
    }
};

// Lets a single number stand among ranges: one(28) becomes {28, 28}.
std::pair<int, int> one(int type) { return {type, type}; }

// No number occurs in two of these tables, so the order of the tests in actionTarget does not
// affect the result. A number entered in two tables would go to the one tested first, without a
// warning.
const TypeSet APPLICATION_CONTROLLER{{{2, 6}, one(28), one(38), one(39), one(41), one(42), one(46), one(72), one(73),
                                      one(112), one(144), one(160), one(314), one(324)}};
const TypeSet EDITOR_CONTROLLER{{one(11), one(12), one(29), one(30), one(37), one(43), one(45), one(69), one(104),
                                 one(125), one(161), one(165), one(271), one(277), one(307), one(335), one(365),
                                 one(366), one(368), {408, 409}, one(411), one(500), {509, 512}, {516, 519},
                                 one(523)}};
const TypeSet AREA_POSITION{{{7, 10}, {20, 25}, one(31), one(32), one(35), one(36), one(70), one(71), {127, 130},
                             {138, 142}}};
const TypeSet AREA_CREATION{{one(26), one(27), one(206), one(275), one(521)}};
const TypeSet PAGE_NAVIGATION{{one(33), one(34), one(123), one(124)}};
const TypeSet DIALOG_CONTROLLER{{one(44), one(158), one(305), one(306), one(313)}};
const TypeSet BACKGROUND{{one(65), one(66), {78, 83}, one(168), {207, 212}, {214, 219}, {315, 319}}};
const TypeSet AREA_SETTING{{one(68)}};
const TypeSet AUTO_LAYOUT{{one(102), one(103)}};
const TypeSet PAGE_CONTROLLER{{{220, 223}, {237, 240}, one(269), one(270), {310, 312}}};
const TypeSet TEMPLATE_CONTROLLER{{{330, 333}}};
const TypeSet PAGE_CANVAS{{one(327), one(328)}};
const TypeSet TEXT_FORMAT{{{13, 19}, one(106), one(107), one(132), one(162), one(308), one(309), {373, 375},
                           {513, 515}, one(522)}};
const TypeSet USER_TEMPLATES{{one(40), one(508)}};
const TypeSet LAYOUT_SELECTION{{{50, 55}, {180, 189}, one(198), {285, 289}}};
const TypeSet BACKGROUND_SELECTION{{{56, 61}, {176, 179}, {190, 195}, {280, 284}}};
const TypeSet THEME_SELECTION{{one(62), {242, 249}, {253, 259}, {290, 294}}};
const TypeSet FOTO_SELECTION{{{84, 89}, one(93), one(94), one(146), one(147), {169, 175}, {227, 231}, one(233)}};
const TypeSet CLIPART_SELECTION{{{295, 299}, one(320), one(321)}};
const TypeSet PASSEPARTOUT_SELECTION{{{300, 304}}};
const TypeSet DESIGN_STYLE_SELECTION{{{399, 403}, one(407), one(412)}};
const TypeSet BOOK_TEMPLATE_SELECTION{{{502, 507}}};
const TypeSet TRAMPOLINE{{one(156), one(225), one(334)}};
const TypeSet UPDATE_SCHEDULER{{one(157), one(163)}};
const TypeSet PRODUCT_PROPERTIES{{one(272), one(276)}};
const TypeSet FOTO_EDITOR{{one(325), one(326)}};
const TypeSet MAP_POINTS{{one(361), one(362), one(364), one(367), {369, 371}}};
const TypeSet DETAILS_DOCK{{{601, 603}}};

const int TEXT_AREA_CREATION = 27;
const int FONT_FAMILY = 106;
// The largest number in the tables. actionTarget hands larger types to the base class before it
// looks at a table, so this has to rise together with the tables.
const int HIGHEST_OWN_TARGET = 603;
}

KXActionFactoryTAV::KXActionFactoryTAV(QObject* parent) : KXActionFactoryCommon(parent)
{
    // The types this factory leaves to the framework whose work is still
    // the editor's (updating the cloud copy, the card game, red eyes, the
    // frameless layout, the spine logo, the double page as PDF, the page's
    // layout) name these objects in the catalogue.
    setNamedTarget(QStringLiteral("editor"), [] { return KXPhotoFunController::instance(); });
    setNamedTarget(QStringLiteral("editorDialogs"), [] { return KXPhotoFunController::instance()->dialogController(); });
}

// Wider than the tables: types 604 to 999 are accepted here although actionTarget passes them to
// the base class. There is no lower bound, so 0 and negative numbers are accepted too.
bool KXActionFactoryTAV::canHandle(int type)
{
    return type <= 999;
}

// Tests tables and single numbers in turn until one matches. Type 27 fails the application, editor
// and position tables and ends at the area creation controller; type 700 goes to the base class at
// once.
QObject* KXActionFactoryTAV::actionTarget(int type)
{
    if (type > HIGHEST_OWN_TARGET)
        return KXActionFactoryCommon::actionTarget(type);
    if (APPLICATION_CONTROLLER.contains(type))
        return KXApplicationController::instance();
    if (EDITOR_CONTROLLER.contains(type))
        return KXPhotoFunController::instance();
    // Fetching the editor builds it when it does not exist yet, so the application controller's
    // types are answered before this point. From here on it is fetched even for types that belong
    // to another object.
    KXPhotoFunController* editor = KXPhotoFunController::instance();
    if (AREA_POSITION.contains(type))
        return editor->areaPositionController();
    if (AREA_CREATION.contains(type))
        return editor->areaCreationController();
    if (PAGE_NAVIGATION.contains(type))
        return editor->pageNavigationController();
    if (DIALOG_CONTROLLER.contains(type))
        return editor->dialogController();
    if (BACKGROUND.contains(type))
        return editor->backgroundController();
    if (AREA_SETTING.contains(type))
        return editor->areaSettingController();
    if (AUTO_LAYOUT.contains(type))
        return editor->autoLayoutController();
    if (PAGE_CONTROLLER.contains(type))
        return editor->pageController();
    if (TEMPLATE_CONTROLLER.contains(type))
        return editor->templateController();
    if (PAGE_CANVAS.contains(type))
        return editor->graphicsPagesView();
    if (TEXT_FORMAT.contains(type))
        return KXTextFormatController::instance();
    if (USER_TEMPLATES.contains(type))
        return KXUserTemplateHandler::instance();
    // These panes are looked up by a string, so a misspelt name still compiles and shows only at
    // run time.
    KXContentControllerRegistry* content = KXContentControllerRegistry::instance();
    if (LAYOUT_SELECTION.contains(type))
        return content->selectionController("layoutSelectionController");
    if (BACKGROUND_SELECTION.contains(type))
        return content->selectionController("backgroundSelectionController");
    if (THEME_SELECTION.contains(type))
        return content->selectionController("themeContentSelectionController");
    if (FOTO_SELECTION.contains(type))
        return KXContentControllerRegistry::fotoSelectionController();
    if (CLIPART_SELECTION.contains(type))
        return content->selectionController("clipartSelectionController");
    if (PASSEPARTOUT_SELECTION.contains(type))
        return content->selectionController("passepartoutSelectionController");
    if (DESIGN_STYLE_SELECTION.contains(type))
        return content->selectionController("designStyleSelectionController");
    if (BOOK_TEMPLATE_SELECTION.contains(type))
        return content->selectionController("bookTemplatesSelectionController");
    if (type == 105)
        return KXModelBaseSettings::instance();
    if (type == 235 || type == 501)
        return KXEditorSettings::instance();
    if (type == 323)
        return KXGridSettings::instance();
    if (type == 154)
        return KXMainWindow::instance();
    if (TRAMPOLINE.contains(type))
        return KXActionTrampolinTAV::instance();
    if (UPDATE_SCHEDULER.contains(type))
        return KXProgramUpdateJobScheduler::instance();
    if (PRODUCT_PROPERTIES.contains(type))
        return KXProductPropertiesDialogController::instance();
    if (type == 322)
        return KXOrderDisplayController::instance();
    if (FOTO_EDITOR.contains(type))
        return KXFotoEditorInterface::instance();
    if (type == 351)
        return KXOrderDeadlineController::instance();
    if (MAP_POINTS.contains(type))
        return KXMapPointsOfInterestController::instance();
    if (type == 372)
        return KXPhotoFunPreviewController::instance();
    if (type == 413)
        return KXFotoSourceControllerRegistry::instance();
    if (DETAILS_DOCK.contains(type))
        return KXDetailsDockWidgetManager::instance();
    // Numbers in the gaps of the tables, such as 1 or 63, end here.
    return KXActionFactoryCommon::actionTarget(type);
}

// For 105, 235, 323 and 501 the state is read from the same objects that actionTarget names as
// their targets, so check mark and setting agree at the start. Type 13 starts checked without a
// setting being asked.
bool KXActionFactoryTAV::startupCheckCondition(int type)
{
    switch (type) {
    case 13:
        return true;
    case 105:
        return KXModelBaseSettings::instance()->showQualityLight();
    case 235:
        return KXEditorSettings::instance()->showGoldenSection();
    case 323:
        return KXGridSettings::instance()->measurementsVisible();
    case 501:
        return KXEditorSettings::instance()->show3dSurrounding();
    default:
        return KXActionFactoryCommon::startupCheckCondition(type);
    }
}

// Adjusts the base class's list: in master mode group 3 gets 104 and 125 at its end, and the
// white-label program loses 41 from whichever group holds it.
QList<int> KXActionFactoryTAV::actionsForGroup(int group)
{
    QList<int> types = KXActionFactoryCommon::actionsForGroup(group);
    if (group == 3 && KXBasisSettings::instance()->runsInMasterMode())
        types << 104 << 125;
    if (types.contains(41) && KXAppearanceConfig::instance()->isWhiteLabelTAV())
        types.removeAll(41);
    return types;
}

void KXActionFactoryTAV::connectAction(int type, QAction* action, QObject* receiver, const char* slot)
{
    if (type == FONT_FAMILY) {
        if (auto* fontFamily = qobject_cast<KXFontFamilyAction*>(action))
            connectFontFamilyAction(receiver, fontFamily, slot);
    }
    // The action that starts the text-area creation mode is left out, or it would end the mode
    // again at once. Both signals are needed: triggered covers actions that are not checkable,
    // toggled a check state changed by code. A click on a checkable action can emit both, so the
    // slot has to bear two calls.
    if (type != TEXT_AREA_CREATION) {
        KXActionTrampolinTAV* trampoline = KXActionTrampolinTAV::instance();
        connect(action, &QAction::toggled, trampoline, &KXActionTrampolinTAV::leaveCreateTextAreaMode);
        connect(action, &QAction::triggered, trampoline, &KXActionTrampolinTAV::leaveCreateTextAreaMode);
    }
    // The toggle slot comes in addition to the normal slot. Actions that are not checkable are
    // passed over because they do not emit toggled.
    const QByteArray toggle = toggleSlot(type);
    if (!toggle.isEmpty() && isCheckable(type))
        connectToSlotOrWarn(type, action, "toggled", receiver, toggle);
    // The font family's slot takes the chosen family, which only fontFamilyChanged carries.
    if (type == FONT_FAMILY)
        return;
    // A distance action reports millimetres (distanceChanged); its slot
    // takes a KXDistance, which the framework's connection by name cannot
    // hand over: connected here to the slot of that signature.
    if (qobject_cast<KXDistanceAction*>(action)) {
        // After a failure the warning is all that happens; the base class is not tried instead.
        if (!connectDistanceAction(receiver, action, slot))
            qWarning().noquote() << QStringLiteral("action %1: distanceChanged does not reach slot %2").arg(type).arg(
                QString::fromLatin1(slot));
        return;
    }
    KXActionFactoryCommon::connectAction(type, action, receiver, slot);
}

// Finds the slot by its signature at run time, checks its parameter and forwards the value through
// a converting lambda. Returns false without connecting when an argument is missing, the action is
// of another kind or the slot does not fit.
bool KXActionFactoryTAV::connectDistanceAction(QObject* receiver, QAction* distanceAction, const char* slot)
{
    auto* distance = qobject_cast<KXDistanceAction*>(distanceAction);
    if (!distance || !receiver || !slot || !*slot)
        return false;
    // indexOfMethod compares normalized text, so a slot written as resize(const KXDistance &) has
    // to become resize(KXDistance) first.
    const QByteArray normalized = QMetaObject::normalizedSignature(slot);
    const int index = receiver->metaObject()->indexOfMethod(normalized.constData());
    if (index < 0)
        return false;
    const int distanceType = qMetaTypeId<KXDistance>();
    const QMetaMethod target = receiver->metaObject()->method(index);
    // Checked here because invoke would notice a wrong parameter type only when the signal
    // arrives.
    if (target.parameterCount() != 1 || target.parameterType(0) != distanceType)
        return false;
    // The receiver is also the connection's context, so Qt removes the connection when it is
    // destroyed; the weak pointer guards the call itself. A value of 12.5 reaches the slot as
    // KXDistance::fromShown(12.5).
    QPointer<QObject> guard(receiver);
    connect(distance, &KXDistanceAction::distanceChanged, receiver, [guard, target](double millimetres) {
        if (guard)
            target.invoke(guard, Q_ARG(KXDistance, KXDistance::fromShown(millimetres)));
    });
    return true;
}

// Sets the current models directly and follows later changes by signal; the signal alone would
// leave the action without them until the first change. Call it once per action, since each call
// builds another model factory and connects it.
void KXActionFactoryTAV::updateFontFamilyAction(KXFontTester* fontTester, QAction* fontFamilyAction)
{
    auto* fontFamily = qobject_cast<KXFontFamilyAction*>(fontFamilyAction);
    if (!fontFamily)
        return;
    // Without a parent and never deleted: it serves its action, which the
    // registry keeps for the life of the process.
    auto* models = new KXFontListModelFactory(fontTester);
    fontFamily->setFontModels(models->printableFontListModel(), models->spotColorSupportingFontsListModel());
    connect(models, &KXFontListModelFactory::fontListModelsChanged, fontFamily, &KXFontFamilyAction::setFontModels);
}

// Works in two independent parts: the connection to the receiver, which is skipped when receiver
// or slot is missing, and the font models, which a font family action gets either way.
void KXActionFactoryTAV::connectFontFamilyAction(QObject* receiver, QAction* fontFamilyAction, const char* slot)
{
    if (!fontFamilyAction)
        return;
    auto* fontFamily = qobject_cast<KXFontFamilyAction*>(fontFamilyAction);
    if (fontFamily && receiver && slot && *slot) {
        // The slot's name is the catalogue's; the signal is checked by the compiler.
        const QByteArray normalized = QMetaObject::normalizedSignature(slot);
        const int index = receiver->metaObject()->indexOfMethod(normalized.constData());
        // connect also fails when the slot's parameters do not fit the signal, so the warning
        // covers a missing slot and a mismatched one.
        if (index < 0 || !connect(fontFamily, QMetaMethod::fromSignal(&KXFontFamilyAction::fontFamilyChanged),
                                  receiver, receiver->metaObject()->method(index)))
            qWarning().noquote() << QStringLiteral("action %1: fontFamilyChanged does not reach slot %2 of %3")
                                        .arg(FONT_FAMILY)
                                        .arg(QString::fromLatin1(slot),
                                             QString::fromLatin1(receiver->metaObject()->className()));
    }
    // The tester's fonts are updated before the models are built from it.
    KXFontTester* tester = KXFontTester::instance();
    tester->updateFonts();
    updateFontFamilyAction(tester, fontFamilyAction);
}
