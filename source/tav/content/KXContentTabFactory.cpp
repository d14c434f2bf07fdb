/*
 * Builds the widgets of a left dock tab and links them with the tab's controller in both
 * directions. The controller's signals set the categories, visibility and enabled state of the
 * boxes and buttons, and the user's choices go back to its slots. Each category box is connected
 * first and filled last. The factory keeps no pointer to what it builds, since the connections run
 * directly between widget and controller. The dock for further elements has to be set before a
 * tool row is built, or the tab is not listed there.
 */
#include "KXContentTabFactory.h"

#include "KXActionRegistry.h"
#include "KXContentController.h"
#include "KXContentTabInfo.h"
#include "KXDecorationSelectionController.h"
#include "KXDockWidget.h"
#include "KXGUIWidgetsConfig.h"
#include "KXJigType.h"
#include "KXSquish.h"
#include "KXThematicCategoryComboBox.h"
#include "KXToolButton.h"
#include "KXWidgetFactory.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>

namespace {
// The tool rows that offer more designs from the download portal.
const QList<KXActionTypeGroup> GROUPS_WITH_DOWNLOAD_MORE = {12, 13, 15, 36, 37, 52};
// Fixed for the spot colour box, while the other two boxes take their flags from the caller. 129
// is 128 + 1, so two bits are set.
const QFlags<KXPseudoThematicCategoryEnum> SPOT_COLOR_FLAGS(129);
}

QWidget* KXContentTabFactory::createWidget(QWidget* parent) const
{
    // The subclass builds the content and must return a widget, as it is used at once. The object
    // name set next replaces one the subclass may have given it.
    QWidget* page = createWidgetInternal(parent);
    page->setObjectName(QStringLiteral("LeftDockTab"));
    // The pane looks at its offer after a change only while its page shows.
    myController->addView(page);
    return page;
}

void KXContentTabFactory::setMoreElementsContainerParent(const KXTabWidgetType& theTabType, KXDockWidget* theContainer)
{
    // Only stored here; createTools() uses them, and needs both a valid tab type and a dock.
    myTabType = theTabType;
    myMoreElementsContainer = theContainer;
}

KXThematicCategoryComboBox* KXContentTabFactory::createThematicCategoryBox(
    QWidget* parent, const QFlags<KXPseudoThematicCategoryEnum>& flags, bool withCategorySignals,
    bool withForceInvisible) const
{
    KXContentController* pane = myController;
    auto* box = new KXThematicCategoryComboBox(flags, pane->jigType(), parent);
    // The encoded jig type tells the boxes of different panes apart by name.
    box->setObjectName(QStringLiteral("thematicCategoryComboBox_") + KXJigTypeInfo::encode(pane->jigType()));
    if (withCategorySignals) {
        // Direct, so the box is refilled before the pane's emit returns, and a categoryChanged
        // sent right afterwards meets a box that already has the new categories. qOverload picks
        // one of several setThematicCategorySet functions.
        QObject::connect(pane, &KXContentController::availableCategoriesChanged, box,
                         qOverload<const KXThematicCategorySet&>(&KXThematicCategoryComboBox::setThematicCategorySet),
                         Qt::DirectConnection);
        QObject::connect(pane, &KXContentController::categoryChanged, box, &KXThematicCategoryComboBox::changeToCategory);
        QObject::connect(pane, &KXContentController::spotColorChanged, box,
                         &KXThematicCategoryComboBox::onSpotColorChanged);
    }
    if (withForceInvisible) {
        QObject::connect(pane, &KXContentController::forceThematicCategoryComboBoxInvisible, box,
                         &KXThematicCategoryComboBox::setForceInvisible);
    }
    QObject::connect(box, &KXThematicCategoryComboBox::selectedCategoryChanged, pane,
                     &KXContentController::setSelectedCategories);
    // Qt sends textActivated only when the user picks an entry, not when code changes the box. So
    // only a real pick is offered to the other panes, while selectedCategoryChanged above serves
    // this pane alone.
    QObject::connect(box, &QComboBox::textActivated, pane, &KXContentController::emitUserChangedCategory);
    // The signals only announce later changes, so the first set is fetched here. It comes after
    // the connections so that a choice the box reports while being filled reaches the pane.
    box->setThematicCategorySet(pane->availableCategories());
    return box;
}

KXThematicCategoryComboBox* KXContentTabFactory::createSpotColorComboBox(QWidget* parent) const
{
    KXContentController* pane = myController;
    auto* box = new KXThematicCategoryComboBox(SPOT_COLOR_FLAGS, pane->jigType(), parent);
    box->setObjectName(QStringLiteral("spotColorComboBox"));
    QObject::connect(pane, &KXContentController::availableSpotColorCategoriesChanged, box,
                     qOverload<const KXThematicCategorySet&>(&KXThematicCategoryComboBox::setThematicCategorySet));
    QObject::connect(pane, &KXContentController::spotColorChanged, box, &KXThematicCategoryComboBox::onSpotColorChanged);
    QObject::connect(pane, &KXContentController::forceSpotColorCategoryComboBoxInvisible, box,
                     &KXThematicCategoryComboBox::setForceInvisible);
    // Goes to a slot of its own, which keeps the spot colour choice apart from the thematic one.
    // There is no textActivated link here, so this choice is not offered to the other panes.
    QObject::connect(box, &KXThematicCategoryComboBox::selectedCategoryChanged, pane,
                     &KXContentController::setSelectedSpotColorCategories);
    box->setThematicCategorySet(pane->availableSpotColorCategories());
    return box;
}

KXThematicCategoryComboBox* KXContentTabFactory::createPrimaryCategoryBox(
    QWidget* parent, const QFlags<KXPseudoThematicCategoryEnum>& flags) const
{
    KXContentController* pane = myController;
    auto* box = new KXThematicCategoryComboBox(flags, pane->jigType(), parent);
    box->setObjectName(QStringLiteral("primaryCategoryComboBox"));
    QObject::connect(pane, &KXContentController::primaryCategoryChanged, box,
                     &KXThematicCategoryComboBox::changeToCategory);
    // Only decoration panes are told of the primary choice; for another pane the cast gives null
    // and the box stays without this link.
    if (auto* decorations = qobject_cast<KXDecorationSelectionController*>(pane)) {
        QObject::connect(box, &KXThematicCategoryComboBox::selectedCategoryChanged, decorations,
                         &KXDecorationSelectionController::setPrimaryCategories);
    }
    // The translation context is passed by hand because the factory is no QObject and has no tr().
    box->setVisibleNameForShowAllEntry(QCoreApplication::translate("KXContentTabFactory", "Masken & Rahmen anzeigen"));
    box->setThematicCategorySet(pane->availableCategories());
    return box;
}

KXToolButton* KXContentTabFactory::createDownloadMoreButton(QWidget* parent) const
{
    KXContentController* pane = myController;
    auto* button = new KXToolButton(parent);
    button->setToolTip(QCoreApplication::translate("KXContentTabFactory", "Weitere Inhalte online entdecken...",
                                                   "TOOLTIP"));
    button->setProperty("cssstyle", QStringLiteral("3rdLevelToolButton"));
    // Hidden until the pane sends showDownloadMore(true). An explicitly hidden widget also stays
    // hidden when Qt shows its parent. Being visible and being enabled are steered by separate
    // signals.
    button->setVisible(false);
    button->setIcon(KXGUIWidgetsConfig::loadIconById(QStringLiteral("ico_download_style_with_bg")));
    QObject::connect(button, &QToolButton::clicked, pane, &KXContentController::handleDownloadMore);
    QObject::connect(pane, &KXContentController::showDownloadMore, button, &QWidget::setVisible);
    QObject::connect(pane, &KXContentController::enableDownloadMore, button, &QWidget::setEnabled);
    KXSquish::setObjectName(button, QStringLiteral("DownloadMorePushButton"));
    return button;
}

QWidget* KXContentTabFactory::createTools(QWidget* parent, QObject* theTarget, KXActionTypeGroup theGroup,
                                          const KXIntRange& theRange, int theCount) const
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 0, 0, 0);
    // Depends on the group alone: 13 gets the button, 14 doesn't.
    if (GROUPS_WITH_DOWNLOAD_MORE.contains(theGroup))
        layout->addWidget(createDownloadMoreButton(row));
    // A side effect of building the row: the tab's tooltip and initial search text are entered in
    // the dock. Without a valid tab type or a dock the row is still built, just not listed.
    if (myTabType.isValid() && myMoreElementsContainer) {
        myMoreElementsContainer->addMoreElementsThematicWidget(
            KXContentTabInfo(myTabType.toolTip(), myController->initialSearchText()));
    }
    KXWidgetFactory::createToolBar(row, theTarget, theGroup, theRange, theCount);
    return row;
}

QWidget* KXContentTabFactory::createTools(QWidget* parent, QObject* theTarget, KXActionTypeGroup theGroup) const
{
    // Range 1 to 6 and a count of 2 are the defaults; the overload below keeps the range and
    // leaves the count to the caller.
    return createTools(parent, theTarget, theGroup, KXIntRange(1, 6), 2);
}

QWidget* KXContentTabFactory::createTools(QWidget* parent, QObject* theTarget, KXActionTypeGroup theGroup,
                                          int theCount) const
{
    return createTools(parent, theTarget, theGroup, KXIntRange(1, 6), theCount);
}

void KXContentTabFactory::addContextMenuActions(QWidget* theList, KXActionTypeGroup theGroup)
{
    // With this policy Qt builds the menu from the widget's own actions, in the order they are
    // added below.
    theList->setContextMenuPolicy(Qt::ActionsContextMenu);
    KXActionRegistry* registry = KXActionRegistry::instance();
    for (int type : registry->group(theGroup)) {
        if (type != 0) {
            // addAction doesn't take ownership, so the registry's action outlives the list and can
            // appear in several menus.
            theList->addAction(registry->action(type));
            continue;
        }
        // A new separator for each 0, because a widget holds the same action only once. The list
        // is its parent and deletes it. A group of 5, 0, 7 gives action 5, a separator, action 7.
        auto* separator = new QAction(theList);
        separator->setSeparator(true);
        theList->addAction(separator);
    }
}
