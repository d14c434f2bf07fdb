/*
 * Builds the column of sections that makes up a details page and keeps the page's size in step
 * with them. A section is appended to one vertical layout inside the scrolled container, so the
 * order of the create and add calls is the order on screen. The tool box methods build on
 * createDisclosureGroup() and fill its content widget with bars of registry actions. Scene changes
 * arrive from the dock manager and drive the optional spot colour button, which does not exist
 * until a subclass asks for it.
 */
#include "KXDetailsWidgetAbstract.h"

#include "KXActionRegistry.h"
#include "KXColumnFoldingToolBar.h"
#include "KXDetailsDockWidgetManager.h"
#include "KXDisclosureGroup.h"
#include "KXDisclosureGroupSettings.h"
#include "KXFindTemplateWidget.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"
#include "KXSpotColorActivationButton.h"
#include "KXSquish.h"

#include <QGridLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpacerItem>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const char* const BACKGROUND_STYLE = "DockWidgetBackgroundStyle";
const int CONTENT_INDENT = 29;
const int MAX_HINT_HEIGHT = 100;
const int SIDE_MARGIN = 3;

// Jig types of the two find-template bars: layouts and backgrounds, then
// design styles and book templates.
const QList<int> FIND_LAYOUTS_AND_BACKGROUNDS{8, 1};
const QList<int> FIND_STYLES_AND_BOOK_TEMPLATES{2048, 4096};
}

class KXDetailsWidgetAbstract::Private
{
public:
    QWidget* container = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    // A QPointer, so it is null on pages that never created the button and after the button's
    // deletion; the methods that use it test it first.
    QPointer<KXSpotColorActivationButton> spotColorButton;
};

KXDetailsWidgetAbstract::KXDetailsWidgetAbstract(QWidget* parent) : QScrollArea(parent), d(new Private)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);

    d->container = new QWidget(this);
    d->container->setProperty("cssstyle", QString::fromLatin1(BACKGROUND_STYLE));
    setWidget(d->container);
    // The container takes the viewport's width, so sections grow and shrink with the dock instead
    // of staying at their hinted width.
    setWidgetResizable(true);
    d->mainLayout = new QVBoxLayout(d->container);
    // Narrow side margins leave the sections the most of a narrow dock's width.
    const QMargins margins = d->mainLayout->contentsMargins();
    d->mainLayout->setContentsMargins(SIDE_MARGIN, margins.top(), SIDE_MARGIN, margins.bottom());

    // setCurrentScene is virtual and the call goes through the object, so a subclass's override
    // receives the signal without a connection of its own.
    connect(KXDetailsDockWidgetManager::instance(), &KXDetailsDockWidgetManager::currentSceneChanged, this,
            &KXDetailsWidgetAbstract::setCurrentScene);
}

// Defined here and not in the header because unique_ptr needs the complete Private to delete it.
KXDetailsWidgetAbstract::~KXDetailsWidgetAbstract() = default;

QSize KXDetailsWidgetAbstract::sizeHint() const
{
    // Caps the preferred height so that a long page does not demand a tall dock: a hint of 640
    // becomes 100, one of 80 stays. What does not fit is scrolled.
    QSize hint = QScrollArea::sizeHint();
    if (hint.height() > MAX_HINT_HEIGHT)
        hint.setHeight(MAX_HINT_HEIGHT);
    return hint;
}

// The page never scrolls sideways, so it needs its sections' width beside
// the vertical scroll bar; narrower, it would cut them off. Where the dock is
// narrower still, the dock scrolls.
QSize KXDetailsWidgetAbstract::minimumSizeHint() const
{
    QSize hint = QScrollArea::minimumSizeHint();
    // With a container minimum of 240, a frame of 1 and a scroll bar of 16, needed is 240 + 2 + 16
    // = 258. The bar's width is counted even while it is hidden, so its appearance cuts nothing
    // off.
    const int needed = d->container->minimumSizeHint().width() + 2 * frameWidth()
        + verticalScrollBar()->sizeHint().width();
    hint.setWidth(std::max(hint.width(), needed));
    return hint;
}

// updateGeometry() makes the surrounding layout ask minimumSizeHint() again; without it the page
// would keep the minimum width of its earlier sections. The event still goes on to the base class.
bool KXDetailsWidgetAbstract::viewportEvent(QEvent* event)
{
    // A section shown, hidden or opened changes the width the page needs.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}

QWidget* KXDetailsWidgetAbstract::containerWidget() const
{
    return d->container;
}

// Hides QWidget::layout(): called on a page, it gives the column inside the container, not a
// layout of the scroll area itself.
QVBoxLayout* KXDetailsWidgetAbstract::layout() const
{
    return d->mainLayout;
}

KXModel* KXDetailsWidgetAbstract::currentModel() const
{
    // Asked afresh on each call and possibly null, so callers must check the result and should not
    // keep it.
    return KXPhotoFunController::instance()->model();
}

KXActionRegistry* KXDetailsWidgetAbstract::actionRegistry() const
{
    return KXActionRegistry::instance();
}

QAction* KXDetailsWidgetAbstract::action(KXActionType type) const
{
    return actionRegistry()->action(type);
}

QWidgetAction* KXDetailsWidgetAbstract::widgetAction(KXActionType type)
{
    return actionRegistry()->widgetAction(type);
}

KXSpotColorActivationButton* KXDetailsWidgetAbstract::spotColorActivationButton() const
{
    return d->spotColorButton;
}

QVBoxLayout* KXDetailsWidgetAbstract::createVBoxLayout(QWidget* parent)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(CONTENT_INDENT, 0, 0, 0);
    // Ties the parent's minimum size to that of its contents, so the section cannot be squeezed
    // below what its controls need.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    return layout;
}

QGridLayout* KXDetailsWidgetAbstract::createGridLayout(QWidget* parent)
{
    auto* layout = new QGridLayout(parent);
    layout->setContentsMargins(CONTENT_INDENT, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    return layout;
}

// Returns the group together with its content widget, which the caller gives a layout and fills.
// The group itself is needed to hide it, make it checkable or connect to it.
QPair<KXDisclosureGroup*, QWidget*> KXDetailsWidgetAbstract::createDisclosureGroup(const KXDisclosureType& type,
                                                                                   bool flag)
{
    auto* group = new KXDisclosureGroup(type, d->container, flag);
    d->mainLayout->addWidget(group);
    QWidget* content = group->contentWidget();
    content->setProperty("cssstyle", QString::fromLatin1(BACKGROUND_STYLE));

    // The dock asks for a group by its name; only the matching group reacts,
    // and only when its remembered state differs from the request.
    const QString name = type.encode();
    // The lambda holds a plain pointer to the group but is tied to the page, so a group must live
    // as long as its page. The direct connection means the group has been switched by the time the
    // emit returns.
    connect(
        this, &KXDetailsWidgetAbstract::expandDisclosureGroup, this,
        [group, name](bool expand, const QString& id) {
            if (id != name)
                return;
            if (KXDisclosureGroupSettings::instance()->isGroupDisclosed(KXDisclosureType(id)) != expand)
                group->disclose(expand);
        },
        Qt::DirectConnection);
    return qMakePair(group, content);
}

QWidget* KXDetailsWidgetAbstract::createItem(const KXDisclosureType& type, bool flag)
{
    return createDisclosureGroup(type, flag).second;
}

// The outer widget sits in the column and carries the layout; the inner one is returned without a
// layout, so the caller can set its own.
QWidget* KXDetailsWidgetAbstract::createItem()
{
    auto* outer = new QWidget(d->container);
    d->mainLayout->addWidget(outer);
    auto* layout = new QVBoxLayout(outer);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget(outer);
    inner->setProperty("cssstyle", QString::fromLatin1(BACKGROUND_STYLE));
    layout->addWidget(inner);
    return inner;
}

QToolBar* KXDetailsWidgetAbstract::createToolBox(QWidget* parent, const QList<KXActionType>& types)
{
    auto* bar = new KXColumnFoldingToolBar(parent);
    for (KXActionType type : types)
        addAction(bar, type);
    return bar;
}

void KXDetailsWidgetAbstract::addAction(QToolBar* bar, KXActionType type)
{
    // The action is added before it is named, since until then the bar holds nothing for it that
    // could take a name.
    bar->addAction(actionRegistry()->action(type));
    actionRegistry()->setObjectNameForSquish(bar, type);
}

QGridLayout* KXDetailsWidgetAbstract::fillActionBox(const QList<QList<KXActionType>>& rows, QWidget* parent)
{
    QGridLayout* grid = createGridLayout(parent);
    // The bars sit in column 0 and the empty column 2 takes the spare width, so they stay at the
    // left. Rows {A, B} and {C} give two bars, at (0, 0) and (1, 0).
    grid->setColumnStretch(2, 1);
    for (int row = 0; row < rows.size(); ++row)
        grid->addWidget(createToolBox(parent, rows.at(row)), row, 0);
    return grid;
}

QWidget* KXDetailsWidgetAbstract::createDisclosureToolBox(const KXDisclosureType& type,
                                                          const QList<QList<KXActionType>>& rows, bool flag)
{
    return createDisclosureToolBoxFull(type, rows, flag).second;
}

// The variant for callers that need the group as well as its content; createDisclosureToolBox()
// drops the group.
QPair<KXDisclosureGroup*, QWidget*> KXDetailsWidgetAbstract::createDisclosureToolBoxFull(
    const KXDisclosureType& type, const QList<QList<KXActionType>>& rows, bool flag)
{
    const QPair<KXDisclosureGroup*, QWidget*> group = createDisclosureGroup(type, flag);
    fillActionBox(rows, group.second);
    return group;
}

QWidget* KXDetailsWidgetAbstract::addToolboxInternal(const KXDisclosureType& type, const QList<KXActionType>& types)
{
    QWidget* content = createDisclosureGroup(type, true).second;
    auto* layout = new QVBoxLayout(content);
    // No indent here, unlike in fillActionBox(): these bars start at the left edge of the group's
    // content.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(createToolBox(content, types));
    return content;
}

QWidget* KXDetailsWidgetAbstract::addToolbox(const KXDisclosureType& type, const QList<KXActionType>& types)
{
    return addToolboxInternal(type, types);
}

QWidget* KXDetailsWidgetAbstract::addToolbox(const KXDisclosureType& type, const QList<KXActionType>& types,
                                             QWidget* extra)
{
    QWidget* content = addToolboxInternal(type, types);
    // The extra widget goes below the bar and becomes a child of the content through the layout;
    // null leaves the bar alone.
    if (extra)
        content->layout()->addWidget(extra);
    return content;
}

QWidget* KXDetailsWidgetAbstract::addToolboxes(const KXDisclosureType& type, const QList<QList<KXActionType>>& rows)
{
    QWidget* content = createDisclosureGroup(type, true).second;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // One bar for each inner list, stacked downwards. An empty inner list still adds an empty bar,
    // and an empty outer list leaves a group without bars.
    for (const QList<KXActionType>& row : rows) {
        auto* bar = new KXColumnFoldingToolBar(content);
        for (KXActionType type : row)
            addAction(bar, type);
        layout->addWidget(bar);
    }
    return content;
}

QWidget* KXDetailsWidgetAbstract::addFindTemplate()
{
    QWidget* content = createItem(KXDisclosureFindTemplate, false);
    QVBoxLayout* layout = createVBoxLayout(content);
    for (const QList<int>& jigTypes : {FIND_LAYOUTS_AND_BACKGROUNDS, FIND_STYLES_AND_BOOK_TEMPLATES}) {
        auto* bar = new KXFindTemplateWidget(jigTypes, content);
        layout->addWidget(bar);
        for (QAction* barAction : bar->actions()) {
            // The action's data serves as its type for the naming; an action without data is left
            // unnamed, as toInt() would turn it into type 0.
            if (barAction->data().isValid())
                actionRegistry()->setObjectNameForSquish(bar, barAction->data().toInt());
        }
    }
    return content;
}

void KXDetailsWidgetAbstract::addStretch()
{
    // Takes the spare height, so it belongs after the last section; a section added later would be
    // pushed to the bottom of the page.
    d->mainLayout->addStretch(1);
}

void KXDetailsWidgetAbstract::addSpacerItem(QSpacerItem* item)
{
    // The layout takes ownership of the item, so the caller must not delete it.
    d->mainLayout->addSpacerItem(item);
}

// Makes the button without connecting it; the caller links clicked to its own copying. A page may
// hold several, and they share this object name.
QPushButton* KXDetailsWidgetAbstract::createOtherTargetsButton(QWidget* parent)
{
    auto* button = new QPushButton(tr("Auf weitere Objekte anwenden..."), parent);
    KXSquish::setObjectName(button, QStringLiteral("applyToOtherTargetsButton"));
    button->setProperty("cssstyle", QStringLiteral("hyperlinkStyle"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

KXSpotColorActivationButton* KXDetailsWidgetAbstract::createSpotColorActivationButton(QWidget* parent)
{
    auto* button = new KXSpotColorActivationButton(parent);
    // Remembers the latest button only; after a second call the setters and setCurrentScene() no
    // longer reach the first.
    d->spotColorButton = button;
    KXSquish::setObjectName(button, QStringLiteral("spotColorActivationButton"));
    // The signal connected below reports later changes only, so the present colour is set by hand.
    // Without a model the button waits for the first spotColorChanged.
    if (KXModel* model = currentModel())
        button->setSpotColor(model->spotColor());
    connect(KXPhotoFunController::instance(), &KXPhotoFunController::spotColorChanged, button,
            &KXSpotColorActivationButton::setSpotColor);
    connect(button, &KXSpotColorActivationButton::clicked, this, &KXDetailsWidgetAbstract::spotColorActivated);
    return button;
}

void KXDetailsWidgetAbstract::setSpotColorChecked(bool checked)
{
    if (d->spotColorButton)
        d->spotColorButton->setChecked(checked);
}

void KXDetailsWidgetAbstract::setSpotColorEnabled(bool enabled)
{
    if (d->spotColorButton)
        d->spotColorButton->setEnabled(enabled);
}

void KXDetailsWidgetAbstract::legacyLog(const QString& line) const
{
    KXLogger::instance()->legacyLog(line);
}

void KXDetailsWidgetAbstract::spotColorActivated(bool on)
{
    // The editor carries the switch out for the selection.
    KXPhotoFunController::instance()->enableSpotColor(on);
}

void KXDetailsWidgetAbstract::setCurrentScene(KXScene* theScene)
{
    if (!d->spotColorButton)
        return;
    // A null scene hides and disables the button. Where a scene allows spot colour and permits
    // nothing else, the button is visible but disabled, since there is nothing to switch. This
    // overrides what setSpotColorEnabled() set before.
    d->spotColorButton->setVisible(theScene && theScene->isSpotColorAllowed());
    d->spotColorButton->setEnabled(theScene && !theScene->isSpotColorOnly());
}
