/*
 * Runs a stack of pages, registered under StackItem bits, and keeps the visible page, the window
 * title and three checkable actions in agreement. A selection is mapped to a page by its area
 * types, and the article class decides between the scene pages. raise switches the page and
 * remembers it if it is a content page; while arranging or decorating is shown, a soft raise only
 * updates that memory, which raiseContentDetail uses later. Size hints tie the dock's width to the
 * window's, and showing the dock can narrow it.
 */
#include "KXDetailsDockWidget.h"

#include "KXActionRegistry.h"
#include "KXAppearanceConfig.h"
#include "KXAreaAbstract.h"
#include "KXCSSSkinManager.h"
#include "KXDetailsWidgetCalendarium.h"
#include "KXDetailsWidgetClipart.h"
#include "KXDetailsWidgetDecoration.h"
#include "KXDetailsWidgetFoto.h"
#include "KXDetailsWidgetLayout.h"
#include "KXDetailsWidgetMaps.h"
#include "KXDetailsWidgetOsm.h"
#include "KXDetailsWidgetScene.h"
#include "KXDetailsWidgetSceneBook.h"
#include "KXDetailsWidgetSceneCalendar.h"
#include "KXDetailsWidgetText.h"
#include "KXDisclosureType.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXPlatformIndependent.h"

#include <QAction>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const qint64 PHOTO_BOOK_CLASS = 1;
const qint64 CALENDAR_CLASS = 2;
// The value lies just above the 32-bit range, so it needs a 64-bit type; an int could not hold it.
const qint64 LINK_COLOR_ROLE = 0x100000000LL;
const int OSM_SPACING = 8;
const int PREFERRED_WIDTH = 420;
// On a small screen the dock asks for this share of the window's width, but
// no less than its pages need with their rows folded.
const int WINDOW_SHARE_PERCENT = 22;
const int NARROWEST_PREFERRED_WIDTH = 260;
const char* const OSM_COPYRIGHT_URL = "https://www.openstreetmap.org/copyright";

// The dock asks the main window for the width its content asks for: the
// widest page would leave the canvas of a small window a strip, so the stack
// asks for no more than a column's width and wide rows fold into their menus.
class KXDetailsStack : public QStackedWidget
{
public:
    using QStackedWidget::QStackedWidget;
    QSize sizeHint() const override
    {
        const QSize wanted = QStackedWidget::sizeHint();
        // Only the width is capped: a page asking for 600 is reported as 420, one asking for 380
        // stays at 380. This is a hint and not a maximum, so the dock can still be dragged wider.
        return QSize(std::min(wanted.width(), PREFERRED_WIDTH), wanted.height());
    }
    // Only the shown page needs its room: a narrow page scrolls not because
    // another page is wide.
    QSize minimumSizeHint() const override
    {
        QWidget* page = currentWidget();
        // expandedTo keeps the explicitly set minimum, such as the height of 200 from the dock's
        // constructor, when the page needs less.
        return page ? page->minimumSizeHint().expandedTo(minimumSize()) : QStackedWidget::minimumSizeHint();
    }
};

// Holds the pages: where the dock is narrower or lower than a page needs,
// the page scrolls instead of being cut. It asks for a share of the window's
// width, so that the canvas of a small window keeps its room.
class KXDetailsScrollArea : public QScrollArea
{
public:
    KXDetailsScrollArea(QWidget* parent, QWidget* window) : QScrollArea(parent), myWindow(window)
    {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        // The dock's width follows the window's until the user drags it.
        if (window)
            window->installEventFilter(this);
    }
    QSize sizeHint() const override
    {
        const QSize wanted = widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
        int width = wanted.width();
        // With content asking for 420, a window of 1920 allows 422 and the hint stays 420; 1280
        // allows 281; 1000 gives 220, which is raised to 260. Content narrower than the allowance
        // keeps its own width.
        if (myWindow)
            width = std::min(width, std::max(myWindow->width() * WINDOW_SHARE_PERCENT / 100, NARROWEST_PREFERRED_WIDTH));
        return QSize(width, wanted.height());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The hint depends on the window's width, so the layout has to be told to ask for it again
        // after a resize.
        if (watched == myWindow && event->type() == QEvent::Resize)
            updateGeometry();
        // QScrollArea filters the events of its own widget through this method too, so the base
        // call must stay or it would miss the widget's size changes.
        return QScrollArea::eventFilter(watched, event);
    }

private:
    // The window is not owned here. The pointer becomes null when the window is destroyed, and
    // sizeHint then leaves out the window's share.
    QPointer<QWidget> myWindow;
};
}

class KXDetailsDockWidget::Private
{
public:
    QStackedWidget* stack = nullptr;
    QHash<int, QWidget*> widgets;
    QHash<int, QString> titles;
    StackItem mostRecentContent = SceneDetail;
    QLabel* osmLabel = nullptr;
    int windowWidthAtLastShow = 0;
};

KXDetailsDockWidget::KXDetailsDockWidget(QWidget* parent) : KXDockWidget(QString(), parent), d(new Private)
{
    auto* scroll = new KXDetailsScrollArea(this, parent ? parent->window() : nullptr);
    d->stack = new KXDetailsStack(scroll);
    d->stack->setMinimumHeight(200);
    // Narrower than it asks for, a page folds its rows; it scrolls only
    // where it cannot fold them further.
    d->stack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    scroll->setWidget(d->stack);
    setWidget(scroll);
    // The stack's minimum size depends on the current page, so a page change must announce new
    // geometry; otherwise the scroll area would go on using the needs of the previous page.
    connect(d->stack, &QStackedWidget::currentChanged, d->stack, [this] { d->stack->updateGeometry(); });

    addStackItem(LayoutDetail, new KXDetailsWidgetLayout(d->stack), tr("Anordnen"));
    addStackItem(SceneDetail, new KXDetailsWidgetScene(d->stack), tr("Allgemeines"));
    addStackItem(SceneCalendarDetail, new KXDetailsWidgetSceneCalendar(d->stack), tr("Einträge bearbeiten"));
    addStackItem(SceneBookDetail, new KXDetailsWidgetSceneBook(d->stack), tr("Eigenschaften bearbeiten"));
    addStackItem(TextDetail, new KXDetailsWidgetText(d->stack), tr("Text bearbeiten"));
    addStackItem(DecorationDetail, new KXDetailsWidgetDecoration(d->stack), tr("Dekorieren"));
    addStackItem(FotoDetail, new KXDetailsWidgetFoto(d->stack), tr("Foto & Video bearbeiten"));
    addStackItem(MapsDetail, new KXDetailsWidgetMaps(d->stack), tr("Landkarte bearbeiten"));
    addStackItem(OsmDetail, createOsmPage(d->stack), tr("Landkarte bearbeiten"));
    addStackItem(ClipartDetail, new KXDetailsWidgetClipart(d->stack), tr("Clipart bearbeiten"));
    addStackItem(CalendariumDetail, new KXDetailsWidgetCalendarium(d->stack), tr("Kalendarium bearbeiten"));

    setMinimumWidth(200);
    setMinimumHeight(100);
    // Naming only the closable feature takes away moving and floating by the user.
    setFeatures(QDockWidget::DockWidgetClosable);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setObjectName(QStringLiteral("detailsDockWidget"));
    // The first page added to an empty stack becomes the current one, so the title starts with
    // that of LayoutDetail. raise keeps the two together from then on.
    setWindowTitle(windowTitle(LayoutDetail));
}

// Defined here because unique_ptr needs the complete Private type to delete it, and the header
// only declares that type.
KXDetailsDockWidget::~KXDetailsDockWidget() = default;

QWidget* KXDetailsDockWidget::createOsmPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setProperty("cssstyle", QStringLiteral("DockWidgetBackgroundStyle"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new KXDetailsWidgetOsm(page), 1);
    layout->addSpacing(OSM_SPACING);
    d->osmLabel = new QLabel(page);
    d->osmLabel->setProperty("cssstyle", QStringLiteral("copyrightStyle"));
    d->osmLabel->setAlignment(Qt::AlignCenter);
    d->osmLabel->setTextFormat(Qt::RichText);
    layout->addWidget(d->osmLabel);
    layout->addSpacing(OSM_SPACING);
    connect(d->osmLabel, &QLabel::linkActivated, this, [](const QString& link) {
        KXPlatformIndependent::instance()->openUrlInSystemBrowser(QUrl(link, QUrl::TolerantMode).toString());
    });
    // The link colour is written into the label's HTML, so a skin change does not reach it until
    // the text is built again.
    connect(KXCSSSkinManager::instance(), &KXCSSSkinManager::skinChanged, this, &KXDetailsDockWidget::updateOsmText);
    updateOsmText();
    return page;
}

void KXDetailsDockWidget::updateOsmText()
{
    const QString color = KXAppearanceConfig::instance()->color(LINK_COLOR_ROLE).name();
    d->osmLabel->setText(QStringLiteral("\u00A9\u00A0<a href=\"%1\" style=\"color:%2\">OpenStreetMap</a>%3")
                             .arg(QString::fromLatin1(OSM_COPYRIGHT_URL), color,
                                  //: Use "© OpenStreetMap contributors" in other languages.
                                  tr("-Mitwirkende")));
}

QLabel* KXDetailsDockWidget::osmAttributionLabel() const
{
    return d->osmLabel;
}

void KXDetailsDockWidget::addStackItem(StackItem item, QWidget* widget, const QString& title)
{
    // removeWidget takes the old page out of the stack without deleting it; typeOf no longer finds
    // it once the map entry is replaced.
    if (QWidget* old = d->widgets.value(item))
        d->stack->removeWidget(old);
    d->widgets.insert(item, widget);
    d->titles.insert(item, title);
    d->stack->addWidget(widget);
}

QStackedWidget* KXDetailsDockWidget::stackedWidget() const
{
    return d->stack;
}

KXDetailsDockWidget::StackItem KXDetailsDockWidget::sceneDetail() const
{
    KXModel* model = KXPhotoFunController::instance()->model();
    // The whole mask is compared, not single bits: 1 gives the book page and 2 the calendar page.
    // Without a model the mask counts as 0 and, like 3, leads to SceneDetail.
    const qint64 articleClass = model ? model->articleClass().mask() : 0;
    if (articleClass == PHOTO_BOOK_CLASS)
        return SceneBookDetail;
    if (articleClass == CALENDAR_CLASS)
        return SceneCalendarDetail;
    return SceneDetail;
}

KXDetailsDockWidget::StackItem KXDetailsDockWidget::stackItemFor(const KXAreaType& areaType) const
{
    switch (areaType) {
    case KXAreaTypePhoto:
    case KXAreaTypePhotoBackground:
        return FotoDetail;
    case KXAreaTypeLegacyMap:
    case KXAreaTypeLegacyMapBackground:
        return MapsDetail;
    case KXAreaTypeText:
    case KXAreaTypeText2:
        return TextDetail;
    case KXAreaTypeCalendarium:
        return CalendariumDetail;
    case KXAreaTypeClipart:
        return ClipartDetail;
    case KXAreaTypeTileMap:
        return OsmDetail;
    // Area types without a page of their own show the scene page of the edited article.
    default:
        return sceneDetail();
    }
}

KXDetailsDockWidget::StackItem KXDetailsDockWidget::appropriateStackItem(const KXAreaAbstractList& areas) const
{
    const QSet<int> types = areas.containedAreaTypes();
    // An empty or mixed set has no single fitting page. Photo alone gives FotoDetail, photo and
    // text give the scene page; so do photo and photo background, because types are counted here
    // and not pages.
    if (types.size() != 1)
        return sceneDetail();
    return stackItemFor(static_cast<KXAreaType>(*types.begin()));
}

KXDetailsDockWidget::StackItem KXDetailsDockWidget::currentStackItem() const
{
    return typeOf(d->stack->currentWidget());
}

QWidget* KXDetailsDockWidget::stackWidget(StackItem item) const
{
    return d->widgets.value(item);
}

QString KXDetailsDockWidget::windowTitle(StackItem item) const
{
    return d->titles.value(item);
}

KXDetailsDockWidget::StackItem KXDetailsDockWidget::typeOf(QWidget* widget) const
{
    if (!widget)
        return NoDetail;
    // Reverse lookup through the map, which holds one entry per page. A widget that was not
    // registered, or was replaced, gives NoDetail.
    for (auto it = d->widgets.cbegin(); it != d->widgets.cend(); ++it) {
        if (it.value() == widget)
            return static_cast<StackItem>(it.key());
    }
    return NoDetail;
}

KXDetailsDockWidget::StackItem KXDetailsDockWidget::mostRecentContentDetail() const
{
    return d->mostRecentContent;
}

int KXDetailsDockWidget::actionForCurrentStackItem() const
{
    switch (currentStackItem()) {
    case LayoutDetail:
        return LAYOUT_ACTION;
    case DecorationDetail:
        return DECORATION_ACTION;
    // Content pages share one action; NoDetail ends up here as well.
    default:
        return CONTENT_ACTION;
    }
}

void KXDetailsDockWidget::checkCurrentStackItemControl()
{
    // The three actions are one choice: only the visible page's stays checked.
    const int current = actionForCurrentStackItem();
    KXActionRegistry* registry = KXActionRegistry::instance();
    for (int type : {CONTENT_ACTION, LAYOUT_ACTION, DECORATION_ACTION}) {
        if (type != current)
            registry->checkAction(type, false);
    }
    registry->checkAction(current, true);
}

void KXDetailsDockWidget::raise(StackItem item)
{
    // Returning early leaves the action's check mark as it is, which is why the show methods call
    // checkCurrentStackItemControl themselves.
    if (item == currentStackItem())
        return;
    // `item` must have been registered with addStackItem. The switch comes before the check mark
    // is updated, because that step reads the current page from the stack.
    d->stack->setCurrentWidget(stackWidget(item));
    // A hidden dock checks its page's action when it is shown again.
    if (!testAttribute(Qt::WA_WState_Hidden) && !isShrunkWidth())
        checkCurrentStackItemControl();
    recordMostRecentContent(item);
    setWindowTitle(windowTitle(item));
}

void KXDetailsDockWidget::hardRaiseAppropriateDetail(const KXAreaType& areaType)
{
    raise(stackItemFor(areaType));
}

void KXDetailsDockWidget::softRaiseAppropriateDetail(const KXAreaAbstractList& areas)
{
    const StackItem fitting = appropriateStackItem(areas);
    // A new selection does not pull the user away from arranging or decorating. If LayoutDetail is
    // shown and a text is selected, the page stays and TextDetail is remembered for
    // raiseContentDetail.
    if (isContentDetail(currentStackItem()))
        raise(fitting);
    else
        recordMostRecentContent(fitting);
}

void KXDetailsDockWidget::showAndRaiseIfNecessary(const KXAreaAbstractList& areas)
{
    const StackItem fitting = appropriateStackItem(areas);
    // The mask 0x7E0 covers the bits 32 to 1024, which are the pages for photo, text, maps,
    // clipart and calendarium. A scene page (2, 8 or 16) therefore does not open the dock.
    if (!(fitting & AUTOMATICALLY_OPENED_DETAILS))
        return;
    if (hasBeenExpandedOnce())
        return;
    if (!itIsNotDangerousToOpen(areas))
        return;
    // The page is switched before the dock is shown, so it appears with the fitting page already
    // in place.
    raise(fitting);
    show();
    checkCurrentStackItemControl();
}

void KXDetailsDockWidget::showAndRaiseUnconditionally()
{
    raise(sceneDetail());
    show();
    checkCurrentStackItemControl();
}

void KXDetailsDockWidget::raiseLayoutDetail()
{
    raise(LayoutDetail);
    show();
    // Triggering the checked action of the current page unchecks it.
    checkCurrentStackItemControl();
}

void KXDetailsDockWidget::raiseDecorationDetail()
{
    raise(DecorationDetail);
    show();
    checkCurrentStackItemControl();
}

void KXDetailsDockWidget::raiseContentDetail()
{
    // Raising the remembered page leaves the memory unchanged, so the disclosure step at the end
    // refers to the same page.
    raise(d->mostRecentContent);
    show();
    checkCurrentStackItemControl();
    expandDisclosureForDetail();
}

bool KXDetailsDockWidget::isContentDetail(StackItem item) const
{
    // StackItem values are single bits, so one AND tests membership. 0x7FA leaves out 1 and 4,
    // arranging and decorating; NoDetail is 0 and fails as well.
    return (item & CONTENT_DETAILS) != 0;
}

void KXDetailsDockWidget::recordMostRecentContent(StackItem item)
{
    // Arranging and decorating are ignored here, so the memory keeps the content page to return
    // to.
    if (isContentDetail(item))
        d->mostRecentContent = item;
}

bool KXDetailsDockWidget::itIsNotDangerousToOpen(const KXAreaAbstractList& areas) const
{
    return areas.isEmpty() || areas.allAreasAreEmpty();
}

void KXDetailsDockWidget::uncheckAllDetailsActions()
{
    // setChecked does not emit triggered, so clearing the marks does not run the actions as a
    // click would.
    for (QAction* detailsAction : KXActionRegistry::instance()->actions(DETAILS_ACTION_GROUP))
        detailsAction->setChecked(false);
}

void KXDetailsDockWidget::expandDisclosureForDetail() const
{
    // Groups that must be open when their page is asked for through the
    // content action: the clipart colours, which the user otherwise misses.
    static const QHash<int, QString> groupToOpen{
        {ClipartDetail, KXDisclosureType(KXDisclosureClipartColors).encode()}};
    // Pages without an entry give an empty name and stop here; at present the clipart page is the
    // one listed.
    const QString name = groupToOpen.value(d->mostRecentContent);
    if (name.isEmpty())
        return;
    // The signal is emitted on the page's behalf, so whatever is connected to it opens the group.
    // A page of another class is passed over.
    if (auto* page = qobject_cast<KXDetailsWidgetAbstract*>(stackWidget(d->mostRecentContent)))
        emit page->expandDisclosureGroup(true, name);
}

void KXDetailsDockWidget::fitIntoWindow()
{
    // The dock keeps the width it had when it was last shown; in a window
    // that has become smaller since, it would take the canvas's room.
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    // With an unchanged window width the dock keeps the width the user dragged it to. The stored
    // width starts at 0, so the first show in a main window goes on to the check below.
    if (!window || isFloating() || window->width() == d->windowWidthAtLastShow)
        return;
    d->windowWidthAtLastShow = window->width();
    const int preferred = sizeHint().width();
    // The dock is only narrowed here, not widened. If the window went from 1920 to 1200, the
    // content's hint falls from 420 to 264, and a dock still wider than its preferred width is
    // reduced to it.
    if (width() > preferred)
        window->resizeDocks({this}, {preferred}, Qt::Horizontal);
}

bool KXDetailsDockWidget::event(QEvent* event)
{
    // The base class handles the event first, so the steps below work on a dock that has already
    // processed its show or close.
    const bool result = KXDockWidget::event(event);
    if (event->type() == QEvent::Show) {
        fitIntoWindow();
        // This makes up for raise, which leaves the check marks alone while the dock is hidden.
        if (!isShrunkWidth())
            checkCurrentStackItemControl();
    } else if (event->type() == QEvent::Close) {
        uncheckAllDetailsActions();
    }
    return result;
}
