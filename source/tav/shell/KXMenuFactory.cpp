/*
 * Assembles context and drop menus from actions that the registry knows by number; a 0 in a list
 * of numbers stands for a separator. A context menu gets a common head, then the part for the kind
 * of the selected areas, then a common tail. The part builders append to the menu they are given
 * and hand the same menu back. Disabled actions are taken out of each listed sub-menu as it is
 * built and out of the top level near the end, except for a protected few. What is offered
 * therefore depends on the state the registry's actions have at the moment of building.
 */
#include "KXMenuFactory.h"

#include "KXActionRegistry.h"
#include "KXActionRegistryFindTemplate.h"
#include "KXAppearanceConfig.h"
#include "KXAreaAbstract.h"
#include "KXAreaCalendarium.h"
#include "KXAreaOsm.h"
#include "KXAreaSettingController.h"
#include "KXAreaText.h"
#include "KXAreaTextType.h"
#include "KXAreaType.h"
#include "KXBasisSettings.h"
#include "KXColorListWidgetAction.h"
#include "KXCustomCardColorConfig.h"
#include "KXGraphicsPagesView.h"
#include "KXMacroSetTextType.h"
#include "KXMapPointsOfInterestController.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPhotoFunPosition.h"
#include "KXRelativePinAnchorPoint.h"
#include "KXScene.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <algorithm>

namespace {
const int GROUP_COMMON = 1;
const int GROUP_NEW = 38;
const int GROUP_EDIT = 39;
const int GROUP_ALIGN = 40;
// The type of a single action, unlike the group numbers above.
const int FRAMES = 307;
const int TEXT_AREAS = KXAreaTypeText | KXAreaTypeText2;
const int MAP_AREAS = KXAreaTypeLegacyMap | KXAreaTypeLegacyMapBackground | KXAreaTypeTileMap;
const qint64 ARTICLE_CLASS_CALENDAR = 2;
const qint64 ARTICLE_CLASS_CARD = 8;
// The calendarium kinds whose days take own entries.
const int CALENDARIUM_TYPES_WITH_DAYS = 0xab;

// Adds up the pages of all scenes, so scenes with 1, 2 and 2 pages give 5. A null model counts as
// 0 pages.
int pageCountOf(const KXModel* model)
{
    int count = 0;
    if (model) {
        for (const KXScene* scene : model->scenes())
            count += scene->pages().size();
    }
    return count;
}

QString withCapital(const QString& name)
{
    return name.isEmpty() ? name : name.left(1).toUpper() + name.mid(1);
}
}

// With nothing selected, the page's own entries fill the middle part. Areas of one kind get the
// part for that kind, and a kind without a case below gets just the head and the tail. The type of
// the first area may stand for the whole selection because allAreasHaveSameType() was asked
// before.
QMenu* KXMenuFactory::createContextMenu(QWidget* parent, const KXArticle& article, const KXAreaAbstractList& selectedAreas,
                                        KXPage* page)
{
    QMenu* menu = createMenu({}, parent, QString());
    createContextMenuCommon(menu);
    if (selectedAreas.isEmpty()) {
        createContextMenuBackground(menu, article, page);
    } else if (selectedAreas.allAreasHaveSameType()) {
        switch (selectedAreas.first()->areaType()) {
        case KXAreaTypePhoto:
            createContextMenuFoto(menu, selectedAreas);
            break;
        // A background photo is an area and the page's background at once, so it gets the entries
        // of both; the legacy map background below works the same way.
        case KXAreaTypePhotoBackground:
            createContextMenuFoto(menu, selectedAreas);
            createContextMenuBackground(menu, article, page);
            break;
        case KXAreaTypeLegacyMap:
            createContextMenuLocrmap(menu, selectedAreas);
            break;
        case KXAreaTypeLegacyMapBackground:
            createContextMenuLocrmap(menu, selectedAreas);
            createContextMenuBackground(menu, article, page);
            break;
        case KXAreaTypeText:
        case KXAreaTypeText2:
            createContextMenuText(menu, selectedAreas);
            break;
        case KXAreaTypeCalendarium:
            createContextMenuCalendarium(menu, selectedAreas);
            break;
        case KXAreaTypeClipart:
            createContextMenuClipart(menu, selectedAreas);
            break;
        case KXAreaTypeQRCode:
            createContextMenuQRCode(menu, selectedAreas);
            break;
        case KXAreaTypeTileMap:
            createContextMenuOsm(menu, selectedAreas);
            break;
        default:
            break;
        }
    } else {
        createContextMenuMixedAreas(menu, selectedAreas);
    }
    // The tail has to be in place before the clean-up, or its disabled entries would stay in the
    // menu.
    createContextMenuCommon2(menu, selectedAreas);
    removeDisabledActions(menu);
    // Added after the clean-up so that it is always offered.
    addActionToMenu(menu, FRAMES);
    menu->setObjectName(QStringLiteral("graphicsSceneContextMenu"));
    return menu;
}

// The choice rests on the current scene, not on the area passed in: without an SVG that has a
// custom colour the list comes back empty, otherwise it holds one menu with the colour picker as
// its sole entry.
QList<QMenu*> KXMenuFactory::createAdditionalContextMenus(QWidget* parent, KXAreaAbstract* area)
{
    (void)area;
    QList<QMenu*> menus;
    if (!firstSVGWithCustomColor())
        return menus;
    auto* colorMenu = new QMenu(QStringLiteral("Designgrundfarbe ändern"), parent);
    colorMenu->setStyleSheet(QStringLiteral("*{margin: 0px;border: none;padding: 0px;}"));
    colorMenu->setContentsMargins(0, 0, 0, 0);
    colorMenu->addAction(createCustomColorWidgetAction(parent, false));
    menus << colorMenu;
    return menus;
}

// Returns null unless the current scene belongs to a calendar article and one of its calendariums
// has a hovered date. The first match in the order of the scene's areas wins, so callers must be
// ready for null.
QMenu* KXMenuFactory::createCustomEntriesMenuForCalendar() const
{
    KXGraphicsPagesView* canvas = KXPhotoFunController::instance()->graphicsPagesView();
    KXScene* scene = canvas ? canvas->currentScene() : nullptr;
    if (!scene || !scene->article().hasArticleClass(KXArticleClass(ARTICLE_CLASS_CALENDAR)))
        return nullptr;
    for (KXAreaAbstract* area : scene->areas()) {
        auto* calendarium = qobject_cast<KXAreaCalendarium*>(area);
        // The mask 0xab is 1 + 2 + 8 + 32 + 128: a type value of 8 passes, a value of 4 does not.
        // The date must be valid too, since it picks the day whose entries the menu shows.
        if (calendarium && (calendarium->calendariumType() & CALENDARIUM_TYPES_WITH_DAYS)
            && calendarium->lastHoveredDate().isValid())
            return calendarium->customEntryMenuForDate(calendarium->lastHoveredDate());
    }
    return nullptr;
}

// For an area that is no map, or for no area at all, the list stays empty and the menu holds
// nothing but the closing separator. The caller has to delete the menu after use, not just hide
// it, because the suggested pin position is reset when the menu is destroyed.
QMenu* KXMenuFactory::createMenuForDragDrop(QWidget* parent, KXAreaAbstract* area, const KXPhotoFunPosition& position)
{
    QList<int> list;
    if (area && area->isOfType(MAP_AREAS))
        list << 0 << 364 << 365 << 366;
    // A pin for the dropped photos goes where they were dropped on a tile map.
    KXMapPointsOfInterestController* pins = KXMapPointsOfInterestController::instance();
    // The cast yields null for a null area as well as for the legacy maps, so neither touches the
    // pin position.
    auto* tiles = qobject_cast<KXAreaOsm*>(area);
    if (tiles)
        pins->setSuggestedPinPosition(tiles->geoPositionAt(position, KXRelativePinAnchorPoint::center()));
    QMenu* menu = createMenu(list, parent, QString());
    // The place belongs to this drop only: a menu closed without pinning
    // must not hand it to a later pin.
    if (tiles)
        connect(menu, &QObject::destroyed, pins, [pins] { pins->setSuggestedPinPosition(KXGeoPosition()); });
    addSeparatorToMenu(menu);
    return menu;
}

QMenu* KXMenuFactory::createMenuForDragDropClipart(QWidget* parent)
{
    return createMenu({367, 368}, parent, QString());
}

// Hands the configured colours to the action without their names. If there is no area setting
// controller at this moment, the action is returned unconnected, and a controller that appears
// later is not linked to it.
KXColorListWidgetAction* KXMenuFactory::createCustomColorWidgetAction(QWidget* parent, bool flag)
{
    QList<QColor> colors;
    for (const auto& named : KXCustomCardColorConfig::instance()->colors())
        colors << named.second;
    auto* action = new KXColorListWidgetAction(parent, colors, flag);
    if (KXAreaSettingController* target = KXPhotoFunController::instance()->areaSettingController())
        connect(action, &KXColorListWidgetAction::selectedColorChanged, target, &KXAreaSettingController::setCustomColor);
    return action;
}

// Returns null if the selection holds no text area; in a mixed selection the other areas are left
// out. The new menu has no parent, so the caller must adopt or delete it.
QMenu* KXMenuFactory::createContextMenuTextTypes(const KXAreaAbstractList& areas) const
{
    const QList<KXAreaText*> textAreas = areas.filter<KXAreaText>();
    if (textAreas.isEmpty())
        return nullptr;
    auto* menu = new QMenu(QStringLiteral("Texttyp"));
    // The entries act on the selection as it was when the menu was built.
    QList<QPointer<KXAreaAbstract>> targets;
    for (KXAreaText* area : textAreas)
        targets << area;
    const auto& names = KXEnumToStringTable<KXAreaTextTypeEnum>::table();
    for (qint64 value : names.values()) {
        // The type with the value 0 gets no entry.
        if (value == 0)
            continue;
        QAction* entry = menu->addAction(withCapital(names.name(value)));
        entry->setShortcut(QKeySequence());
        entry->setCheckable(true);
        // A tick appears for a single text area only. Two selected areas show none, even if both
        // have the same type.
        entry->setChecked(textAreas.size() == 1 && textAreas.first()->textType() == value);
        // The guarded pointers turn null when an area is deleted while the menu is still around,
        // and such areas are skipped. With the menu as context, the connection ends together with
        // it.
        connect(entry, &QAction::triggered, menu, [targets, value] {
            KXAreaAbstractList alive;
            for (const QPointer<KXAreaAbstract>& area : targets) {
                if (area)
                    alive << area;
            }
            KXMacroSetTextType(alive, int(value)).execute();
        });
    }
    return menu;
}

// The numbers here belong to the registry of the find-template actions, not to the general one.
// The menu is created without a parent, which createContextMenuCommon2() supplies.
QMenu* KXMenuFactory::createFindTemplateListMenu()
{
    auto* menu = new QMenu(QStringLiteral("Vorlage finden"));
    menu->addActions(KXActionRegistryFindTemplate::instance()->actions({8, 1, 2048, 4096}));
    return menu;
}

// Takes disabled actions off this menu without deleting them, as they belong to the registry.
// Nested menus are not searched. An action enabled later does not come back to a menu already
// built. The loop walks a copy of the action list, so removing inside it does not disturb the
// iteration.
QMenu* KXMenuFactory::removeDisabledActions(QMenu* menu)
{
    if (!menu)
        return menu;
    const QList<QAction*> keep = protectedActions();
    for (QAction* action : menu->actions()) {
        if (!action->isEnabled() && !keep.contains(action))
            menu->removeAction(action);
    }
    return menu;
}

QList<QAction*> KXMenuFactory::protectedActions()
{
    QList<QAction*> result;
    for (int type : createProtectedActionsList())
        result << KXActionRegistry::instance()->action(type);
    return result;
}

// Names the entries that stay visible, greyed out, while disabled: both groups of the menu's head
// and the types 41 and 37 of its tail. Using groupTypes() keeps the 0 of a separator from being
// looked up as an action.
QList<int> KXMenuFactory::createProtectedActionsList() const
{
    return QList<int>{41, 37} + groupTypes(GROUP_NEW) + groupTypes(GROUP_COMMON);
}

// Both groups used here are protected, so the head keeps its entries whatever their state is.
QMenu* KXMenuFactory::createContextMenuCommon(QMenu* menu)
{
    addSubMenu(menu, groupTypes(GROUP_NEW), QStringLiteral("Neu"));
    addSeparatorToMenu(menu);
    addActionsToMenu(menu, GROUP_COMMON);
    return menu;
}

QMenu* KXMenuFactory::createContextMenuCommon2(QMenu* menu, const KXAreaAbstractList& areas)
{
    addSeparatorToMenu(menu);
    if (!KXAppearanceConfig::instance()->isWhiteLabelTAV())
        addActionToMenu(menu, 41);
    addActionsToMenu(menu, {272, 324, 37, 0});
    const bool master = KXBasisSettings::instance()->runsInMasterMode();
    if (master)
        addActionsToMenu(menu, {104, 125});
    QMenu* findTemplate = createFindTemplateListMenu();
    // addMenu() does not take ownership, so the parent set here is what deletes the sub-menu along
    // with the menu. The window flags are passed on because setParent() without them would clear
    // the popup flag and make the sub-menu a plain child widget.
    findTemplate->setParent(menu, findTemplate->windowFlags());
    menu->addMenu(findTemplate);
    if (master) {
        // Null means that no text area is selected; the entry is then left out.
        if (QMenu* textTypes = createContextMenuTextTypes(areas)) {
            textTypes->setParent(menu, textTypes->windowFlags());
            menu->addMenu(textTypes);
        }
    }
    return menu;
}

QMenu* KXMenuFactory::createContextMenuBackground(QMenu* menu, const KXArticle& article, KXPage* page)
{
    addActionsToMenu(menu, {0, 66, 518, 519});
    addSubMenu(menu, {65, 315, 316, 317, 318, 319}, QStringLiteral("Hintergrund"));
    addSeparatorToMenu(menu);
    addSubMenu(menu, {220, 221, 237}, QStringLiteral("Seite löschen"));
    addSubMenu(menu, {222, 223, 238}, QStringLiteral("Seite hinzufügen"));
    // Duplicating is offered from two pages upwards, counted over all scenes of the model. The
    // article class changes the title alone, the two actions are the same.
    if (page && pageCountOf(page->model()) > 1) {
        const bool card = article.hasArticleClass(KXArticleClass(ARTICLE_CLASS_CARD));
        addSubMenu(menu, {269, 270}, card ? QStringLiteral("Karte duplizieren") : QStringLiteral("Seite duplizieren"));
    }
    addActionToMenu(menu, 276);
    // Playing cards: their names and a game with the cards as designed. No
    // other menu offers them. The game goes with the naming, whose rule
    // shows it for playing cards only (the game has no rule of its own).
    QAction* naming = KXActionRegistry::instance()->action(313);
    if (naming && naming->isVisible())
        addActionsToMenu(menu, {313, 336});
    return menu;
}

// Serves single photos, several photos and background photos. Aligning and action 45 are added for
// two or more areas only. Each of the two sub-menus drops out if none of its actions is left after
// the clean-up.
QMenu* KXMenuFactory::createContextMenuFoto(QMenu* menu, const KXAreaAbstractList& areas)
{
    addActionsToMenu(menu, {0, 9, 10});
    addActionsToMenu(menu, GROUP_EDIT);
    if (areas.size() > 1) {
        addSubMenuAlign(menu);
        addActionToMenu(menu, 45);
    }
    addActionsToMenu(menu, {369, 0, 44});
    addSubMenu(menu, {68, 69}, QStringLiteral("Extras"));
    addActionsToMenu(menu, {0, 11, 12, 517, 0});
    addSubMenu(menu, {78, 79, 80, 81, 82, 174, 83}, QStringLiteral("Als Hintergrund"));
    return menu;
}

QMenu* KXMenuFactory::createContextMenuText(QMenu* menu, const KXAreaAbstractList& areas)
{
    addSeparatorToMenu(menu);
    addActionsToMenu(menu, GROUP_EDIT);
    if (areas.size() > 1)
        addSubMenuAlign(menu);
    addActionsToMenu(menu, {17, 18, 19, 308, 309});
    addSubMenu(menu, {13, 14, 15, 16, 373, 374, 375}, QStringLiteral("Absatz"));
    return menu;
}

QMenu* KXMenuFactory::createContextMenuLocrmap(QMenu* menu, const KXAreaAbstractList& areas)
{
    addSeparatorToMenu(menu);
    addActionsToMenu(menu, GROUP_EDIT);
    if (areas.size() > 1)
        addSubMenuAlign(menu);
    addActionsToMenu(menu, {44, 0, 362, 0, 517, 0});
    // A legacy map goes into the background as a photo does.
    addSubMenu(menu, {210, 211, 212}, QStringLiteral("Als Hintergrund"));
    return menu;
}

QMenu* KXMenuFactory::createContextMenuOsm(QMenu* menu, const KXAreaAbstractList& areas)
{
    addSeparatorToMenu(menu);
    addActionsToMenu(menu, GROUP_EDIT);
    if (areas.size() > 1)
        addSubMenuAlign(menu);
    addActionsToMenu(menu, {362, 0, 517, 0});
    return menu;
}

// Unlike the other builders for a single kind of area, this one leaves out the edit group and
// lists its few actions directly.
QMenu* KXMenuFactory::createContextMenuQRCode(QMenu* menu, const KXAreaAbstractList& areas)
{
    addSeparatorToMenu(menu);
    if (areas.size() > 1)
        addSubMenuAlign(menu);
    addActionsToMenu(menu, {44, 0, 11});
    return menu;
}

QMenu* KXMenuFactory::createContextMenuCalendarium(QMenu* menu, const KXAreaAbstractList& areas)
{
    addSeparatorToMenu(menu);
    addActionsToMenu(menu, GROUP_EDIT);
    if (areas.size() > 1)
        addSubMenuAlign(menu);
    return menu;
}

QMenu* KXMenuFactory::createContextMenuClipart(QMenu* menu, const KXAreaAbstractList& areas)
{
    addSeparatorToMenu(menu);
    addActionsToMenu(menu, GROUP_EDIT);
    if (areas.size() > 1)
        addSubMenuAlign(menu);
    addActionsToMenu(menu, {0, 516, 523});
    return menu;
}

// Differing kinds mean at least two areas, so the align sub-menu is added without a look at the
// size.
QMenu* KXMenuFactory::createContextMenuMixedAreas(QMenu* menu, const KXAreaAbstractList& areas)
{
    (void)areas;
    addActionsToMenu(menu, {0, 7, 8, 0});
    addSubMenuAlign(menu);
    return menu;
}

QMenu* KXMenuFactory::addSubMenuAlign(QMenu* menu)
{
    addSubMenu(menu, groupTypes(GROUP_ALIGN), QStringLiteral("Objekte ausrichten und angleichen"));
    return menu;
}

void KXMenuFactory::addSeparatorToMenu(QMenu* menu)
{
    menu->addSeparator();
}

QMenu* KXMenuFactory::createMenu(const QList<int>& list, QWidget* parent, const QString& title)
{
    return KXActionRegistry::instance()->createMenu(list, parent, title);
}

QList<QAction*> KXMenuFactory::actions(int group)
{
    return KXActionRegistry::instance()->actions(group);
}

void KXMenuFactory::addActionsToMenu(QMenu* menu, const QList<int>& list)
{
    KXActionRegistry::instance()->addActionsToMenu(list, menu);
}

// Adds a whole registry group. Beware of a braced list with one number: {45} would select this
// overload and be read as group 45, so a single type has to go through addActionToMenu().
void KXMenuFactory::addActionsToMenu(QMenu* menu, int group)
{
    menu->addActions(actions(group));
}

void KXMenuFactory::addActionToMenu(QMenu* menu, int type)
{
    menu->addAction(KXActionRegistry::instance()->action(type));
}

// The sub-menu is created as a child of the menu and is deleted with it. If both actions of {68,
// 69} are disabled and unprotected, nothing is left and the sub-menu is deleted at once, before
// the menu has ever referred to it.
void KXMenuFactory::addSubMenu(QMenu* menu, const QList<int>& list, const QString& title)
{
    QMenu* subMenu = removeDisabledActions(createMenu(list, menu, title));
    // Separators alone make no menu worth opening.
    const QList<QAction*> entries = subMenu->actions();
    // This also holds for a list without entries, so a sub-menu emptied completely is dropped too.
    const bool empty = std::none_of(entries.cbegin(), entries.cend(), [](QAction* entry) { return !entry->isSeparator(); });
    if (empty)
        delete subMenu;
    else
        menu->addMenu(subMenu);
}

// The zeros go because callers use the numbers to look up actions or to fill a sub-menu that needs
// no separators.
QList<int> KXMenuFactory::groupTypes(int group) const
{
    QList<int> types = KXActionRegistry::instance()->group(group);
    types.removeAll(0);
    return types;
}

// Null stands for both no current scene and no such SVG in it.
KXAreaAbstract* KXMenuFactory::firstSVGWithCustomColor() const
{
    KXScene* scene = KXPhotoFunController::instance()->currentScene();
    return scene ? scene->areas().firstSVGWithCustomColor() : nullptr;
}
