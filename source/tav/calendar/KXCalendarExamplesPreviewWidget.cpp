/*
 * Shows one calendar design as a large picture beside a grid of small ones, one for each month and
 * one for the title page where the cover has it. configure() stores the design, rebuilds the grid
 * and redraws the large picture; a click on a small picture makes its parameters those of the
 * large one. Pictures are drawn in the global thread pool from a Rendering copied beforehand and
 * come back to the GUI thread as queued calls. A counter shared by all instances holds the grids
 * back until no small picture is outstanding, while a serial number keeps outdated large pictures
 * away.
 */
#include "KXCalendarExamplesPreviewWidget.h"

#include "KXBoxedImage.h"
#include "KXCalendarWordsRegistry.h"
#include "KXCategoryType.h"
#include "KXDefaultTemplateDetector.h"
#include "KXGeneralSettings.h"
#include "KXPageNaming.h"
#include "KXPaintUtils.h"
#include "KXTemplateRegistry.h"
#include "KXTemplatesSettings.h"
#include "KXToolButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const char* CSS_STYLE = "cssstyle";
const int TITLE_PAGE_TYPE = 64;
// Tested with a bitwise and, so one of the four bits 32, 64, 128 and 256 in the cover type is
// enough.
const int COVER_WITH_TITLE_PAGE = 0x1E0;
const int BACKGROUND_JOB_PRIORITY = 4;
const int SMALL_PREVIEW_SHADOW = 6;
const int MAIN_PREVIEW_SHADOW = 4;
// Limits redrawing during a resize to about three pictures a second.
const int RESIZE_THROTTLE_MS = 333;
const int MONTHS = 12;

QWidget* styled(QWidget* widget, const char* style)
{
    widget->setProperty(CSS_STYLE, QString::fromLatin1(style));
    return widget;
}
}

// The counter and the list are used in the GUI thread: pool tasks post deliverSmallPreview() there
// instead of counting themselves, so no lock is needed.
int KXCalendarExamplesPreviewWidget::ourOutstandingWidgets = 0;
QList<KXCalendarExamplesPreviewWidget*> KXCalendarExamplesPreviewWidget::ourInstances;

KXCalendarExamplesPreviewWidget::KXCalendarExamplesPreviewWidget(QWidget* parent)
    : QFrame(parent), myButtonGroup(new QButtonGroup(this))
{
    myButtonGroup->setExclusive(true);
    ourInstances << this;
    setupLayout();
}

KXCalendarExamplesPreviewWidget::~KXCalendarExamplesPreviewWidget()
{
    // Without this, deliverSmallPreview() would call showControlPanel() on a deleted widget. Tasks
    // still under way hold guarded pointers and go on counting down.
    ourInstances.removeAll(this);
}

void KXCalendarExamplesPreviewWidget::configure(const KXCalendarExampleData& data,
                                                const KXCalendariumPreviewParameters& parameters,
                                                const KXArticle& article, const QColor& color,
                                                const SurroundingRenderer& surroundingRenderer, bool drawWoodenStrip)
{
    // The members come first, because the title page lookup, the grid and the large picture all
    // read them instead of taking arguments.
    myExampleData = data;
    myMainPreviewParameters = parameters;
    myArticle = article;
    myBackgroundColor = color;
    mySurroundingRenderer = surroundingRenderer;
    myDrawWoodenStrip = drawWoodenStrip;
    const bool hasTitlePage = myArticle.coverType() & COVER_WITH_TITLE_PAGE;
    // Looked up once for each design and kept for the later renderings and tooltips. Without a
    // title page both become null templates, so nothing stays behind from the article before.
    myTitlePageExample = hasTitlePage ? titlePageExample() : KXConfiguredTemplate();
    myTitlePageTemplate = hasTitlePage ? titlePageTemplate() : KXConfiguredTemplate();
    updateControlPanel();
    updateMainPreview();
}

bool KXCalendarExamplesPreviewWidget::isPortraitOrQuadratic() const
{
    // A square shape gives exactly 1.0 and counts with the portrait ones.
    const QSizeF size = optimumIconSize(100);
    return size.width() / size.height() <= 1.0;
}

QSizeF KXCalendarExamplesPreviewWidget::optimumIconSize(int base) const
{
    return QSizeF(myArticle.optimumIconSize(base));
}

// Layout

void KXCalendarExamplesPreviewWidget::setupLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createHeader());
    layout->addWidget(createContentBody(), 1);
    layout->addWidget(createFooter());
}

QWidget* KXCalendarExamplesPreviewWidget::createHeader()
{
    QWidget* header = styled(new QWidget(this), "KXCalendarExamplesPreviewWidget_Header");
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(5, 5, 5, 7);
    layout->setSpacing(0);
    layout->addWidget(styled(new QLabel(tr("Vorschau"), header), "KXCalendarExamplesPreviewWidget_Header_Label"), 0,
                      Qt::AlignHCenter);
    return header;
}

QWidget* KXCalendarExamplesPreviewWidget::createContentBody()
{
    QWidget* body = styled(new QWidget(this), "KXCalendarExamplesPreviewWidget_Content");
    auto* layout = new QHBoxLayout(body);
    layout->setContentsMargins(10, 20, 10, 20);
    layout->setSpacing(0);
    // The two empty widgets at the sides serve as flexible margins: of 37 stretch shares they take
    // 1 each, the large picture 33 and the control panel 2.
    layout->addWidget(new QWidget(body), 1);

    // Its shadow is drawn into the picture beside the window: a shadow
    // effect on the label would blur the whole large label in the GUI
    // thread at every repaint.
    myMainPreview = new QLabel(body);
    styled(myMainPreview, "KXCalendarExamplesPreviewWidget_MainPreview");
    myMainPreview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    myMainPreview->setAlignment(Qt::AlignCenter);
    // The label gets its size from the layout, so its resize events are what tells this widget to
    // draw a picture of a new size.
    myMainPreview->installEventFilter(this);
    layout->addWidget(myMainPreview, 33);
    layout->addSpacerItem(new QSpacerItem(40, 10));
    layout->addWidget(createControlPanel(), 2);
    layout->addWidget(new QWidget(body), 1);
    return body;
}

QScrollArea* KXCalendarExamplesPreviewWidget::createControlPanel()
{
    myControlPanel = new QScrollArea(this);
    myControlPanel->setFrameShape(QFrame::NoFrame);
    myControlPanel->setWidgetResizable(true);
    myControlPanel->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    myControlPanel->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    styled(myControlPanel, "KXCalendarExamplesPreviewWidget_ScrollArea");

    // Placed into the scroll area only when the last small preview has arrived.
    myControlPanelContainer = styled(new QWidget(myControlPanel), "KXCalendarExamples_SmallPreviewControlPanelContainer");
    myControlPanelContainer->hide();
    auto* grid = new QGridLayout(myControlPanelContainer);
    grid->setContentsMargins(10, 10, 25, 10);
    grid->setSpacing(10);
    // The filter passes the container's width on to the scroll area, which has no horizontal
    // scroll bar to reach cut-off previews with.
    myControlPanelContainer->installEventFilter(this);
    return myControlPanel;
}

QWidget* KXCalendarExamplesPreviewWidget::createFooter()
{
    QWidget* footer = styled(new QWidget(this), "KXCalendarExamplesPreviewWidget_Footer");
    auto* layout = new QHBoxLayout(footer);
    layout->setSpacing(0);
    auto* back = new QPushButton(tr("Zurück zur Übersicht"), footer);
    styled(back, "2ndLevelPushButton");
    // Forwards the click as a signal of this widget, the same one that the Escape key emits;
    // leaving the page is up to the receiver.
    connect(back, &QPushButton::clicked, this, &KXCalendarExamplesPreviewWidget::goBackClicked);
    layout->addWidget(back, 0, Qt::AlignRight);
    return footer;
}

// Small previews

void KXCalendarExamplesPreviewWidget::updateControlPanel()
{
    // Takes the old buttons out first, then detaches the container, and only then creates new
    // buttons, so the grid is filled while it is out of sight.
    auto* grid = qobject_cast<QGridLayout*>(myControlPanelContainer->layout());
    // An image for an old button may still be on its way: it finds the
    // button out of the group (or gone) and leaves it alone.
    for (QAbstractButton* old : myButtonGroup->buttons()) {
        myButtonGroup->removeButton(old);
        if (grid)
            grid->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    // takeWidget() hands the container over without a parent. Making it a child of the scroll area
    // again keeps it owned, and it stays hidden until showControlPanel() puts it back.
    if (myControlPanel->widget() == myControlPanelContainer) {
        myControlPanel->takeWidget();
        myControlPanelContainer->setParent(myControlPanel);
        myControlPanelContainer->hide();
    }

    const KXPageCountOrganization pages = myArticle.pageCountOrganization();
    // With a single page there is nothing to choose from, so the whole panel goes; the show()
    // below brings it back for a later article with more pages.
    if (pages.maxPages() == 1) {
        myControlPanel->hide();
        return;
    }
    myControlPanel->show();
    if (!grid)
        return;

    int row = 0;
    // The title page has row 0 to itself, and the months then start in row 1.
    if (myArticle.coverType() & COVER_WITH_TITLE_PAGE) {
        QToolButton* titlePage = createSmallPreviewWidget(myMainPreviewParameters, myControlPanelContainer, true);
        myButtonGroup->addButton(titlePage);
        grid->addWidget(titlePage, 0, 0);
        row = 1;
    }
    // Month previews need at least 12 pages: a minimum of 11 ends here, a minimum of 12 goes on.
    if (pages.minPages() <= 11)
        return;

    const QSizeF shape = optimumIconSize(100);
    const qreal ratio = shape.width() / shape.height();
    // A shape of 100 by 141 has the ratio 0.71 and gives 4 columns with 3 rows of months; 141 by
    // 100 gives 2 columns with 6 rows, and anything narrower than 0.4 gives 6 columns with 2 rows.
    const int columns = ratio < 0.4 ? 6 : (ratio <= 1.0 ? 4 : 2);
    // Read by deliverSmallPreview(). Deliveries are queued for the event loop, so none can run
    // before the loop below has seen all twelve buttons.
    myWidestSmallPreview = 0;
    // A copy that moves on month by month, while the parameters of the large picture stay at the
    // start.
    KXCalendariumPreviewParameters month = myMainPreviewParameters;
    int column = 0;
    for (int i = 0; i < MONTHS; ++i) {
        QToolButton* button = createSmallPreviewWidget(month, myControlPanelContainer, false);
        myWidestSmallPreview = qMax(myWidestSmallPreview, button->minimumWidth());
        myButtonGroup->addButton(button);
        grid->addWidget(button, row, column);
        if (++column == columns) {
            column = 0;
            ++row;
        }
        // setChecked() does not emit clicked(), so this marks the first month without starting a
        // redraw; configure() draws the large picture afterwards.
        if (i == 0)
            button->setChecked(true);
        // Comes after the button has taken its copy, so button i shows the start month plus i:
        // with a start in October, the fourth button is January.
        month.contentConfig().addMonths(1);
    }
}

// Returns at once with a button that has only its text; the picture follows later through
// deliverSmallPreview().
QToolButton* KXCalendarExamplesPreviewWidget::createSmallPreviewWidget(const KXCalendariumPreviewParameters& parameters,
                                                                       QWidget* parent, bool titlePage)
{
    const KXCalendariumContentConfig content = parameters.contentConfig();
    const QString text = titlePage ? KXPageNaming::instance()->renderAsText(myArticle, nullptr, 0, 0,
                                                                            myArticle.pageNamingStyle())
                                   : KXCalendarWordsRegistry::monthNameLong(content.language(), content.startDate().month());
    // Portrait and square shapes get a base of 70 and thus a minimum width of 76, wider ones 80
    // and 86.
    const int base = isPortraitOrQuadratic() ? 70 : 80;
    const QSize iconSize = optimumIconSize(base).toSize();

    auto* button = new KXToolButton(parent);
    styled(button, "4thLevelToolButton");
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setMouseTracking(true);
    button->setAttribute(Qt::WA_Hover);
    button->setCheckable(true);
    button->setText(text);
    button->setMinimumWidth(base + 6);

    // Each increment needs exactly one delivery to take it back. A missing one would keep the
    // counter above zero and the panels of all instances hidden.
    ++ourOutstandingWidgets;
    // The task renders from copies taken now and hands the image back to
    // the GUI thread; a widget or button gone by then gets nothing.
    const Rendering rendering = renderingOf(parameters, titlePage);
    // The task only carries these pointers along. They are tested in the GUI thread, where widgets
    // are deleted too, so nothing can vanish between test and use.
    QPointer<KXCalendarExamplesPreviewWidget> widget(this);
    QPointer<QToolButton> target(button);
    QThreadPool::globalInstance()->start([rendering, iconSize, widget, target]() mutable {
        const QImage image = KXPaintUtils::addDropShadow(render(rendering, iconSize), SMALL_PREVIEW_SHADOW);
        // Posted to the application object and not to the widget: a call queued for a deleted
        // widget would be dropped, and the counter would never return to zero.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [widget = std::move(widget), target = std::move(target), image]() {
                deliverSmallPreview(widget, target, image);
            },
            Qt::QueuedConnection);
    });

    // The lambda keeps its own copies, so each button remembers its month even though the caller's
    // parameters move on.
    connect(button, &QAbstractButton::clicked, this, [this, parameters, titlePage]() {
        myMainPreviewParameters = parameters;
        myMainPreviewShowsTitlePage = titlePage;
        updateMainPreview();
    });
    return button;
}

void KXCalendarExamplesPreviewWidget::deliverSmallPreview(const QPointer<KXCalendarExamplesPreviewWidget>& widget,
                                                          const QPointer<QToolButton>& button, const QImage& image)
{
    // QButtonGroup numbers buttons added without an id from -2 downwards and returns -1 for a
    // stranger, so the test must be for -1 and not for a negative id.
    if (widget && button && widget->myButtonGroup->id(button) != -1) {
        button->setIcon(QIcon(QPixmap::fromImage(image)));
        // Taken from the finished picture, which may differ from the size asked for once the
        // shadow is added.
        button->setIconSize(image.size());
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setMinimumWidth(widget->myWidestSmallPreview);
    }
    // Counts down even when the picture was not used. With a title page and 12 months, the first
    // 12 deliveries return here and the 13th goes on to show the panels.
    if (--ourOutstandingWidgets > 0)
        return;
    // The counter is the program's: every panel still waiting may show now.
    for (KXCalendarExamplesPreviewWidget* waiting : ourInstances)
        waiting->showControlPanel();
}

void KXCalendarExamplesPreviewWidget::showControlPanel()
{
    // Panels already in place are skipped, since the call reaches every instance and not just
    // those that were waiting.
    if (myControlPanel->widget() != myControlPanelContainer)
        myControlPanel->setWidget(myControlPanelContainer);
}

// Rendering

KXConfiguredTemplate KXCalendarExamplesPreviewWidget::titlePageExample() const
{
    const KXTemplateList templates = myExampleData.convertToTemplateList();
    if (templates.isEmpty())
        return KXConfiguredTemplate();
    // The first template of the design decides the group. If the registry has no example under
    // category0, value() returns a default template, which titlePageTemplate() then finds invalid.
    const KXThematicCategory group =
        templates.first().thematicCategories(KXCategoryType::TemplateCategoryGroup).preferredCategory(true);
    const auto examples = KXTemplateRegistry::instance()->findExampleTemplatesForTemplateGroup(myArticle, group);
    return KXConfiguredTemplate(examples.value(KXThematicCategory::category0()), KXTemplateConfiguration());
}

KXConfiguredTemplate KXCalendarExamplesPreviewWidget::titlePageTemplate() const
{
    if (myExampleData.convertToTemplateList().isEmpty())
        return KXConfiguredTemplate();
    KXConfiguredTemplate title = titlePageExample();
    // Else the article's layout for its title page (a template context
    // names no page alignment: the title page is the only one of its type).
    if (!title.isValid() || !title.isPageType(TITLE_PAGE_TYPE))
        title = KXDefaultTemplateDetector(myArticle).defaultLayoutTemplateForPage(
            KXTemplateContext(myArticle, TITLE_PAGE_TYPE, KXArticleVariants()), -1);
    return title;
}

KXCalendarExamplesPreviewWidget::Rendering
KXCalendarExamplesPreviewWidget::renderingOf(const KXCalendariumPreviewParameters& parameters, bool titlePage) const
{
    // Gathers in the calling thread everything that render() needs, including the photo from the
    // settings, so that a pool task never reads the widget's members.
    Rendering rendering;
    rendering.templates = myExampleData.convertToTemplateList();
    rendering.parameters = parameters;
    rendering.article = myArticle;
    rendering.background = myBackgroundColor;
    rendering.drawWoodenStrip = myDrawWoodenStrip;
    rendering.surroundingRenderer = mySurroundingRenderer;
    rendering.previewPhoto = KXTemplatesSettings::instance()->previewFoto();
    if (titlePage && !rendering.templates.isEmpty()) {
        // Works on a copy that takes the configuration of the design's first template, so the
        // title page follows the chosen style. Without a valid title page the design's own
        // templates stay in the list.
        KXConfiguredTemplate title = myTitlePageTemplate;
        if (title.isValid()) {
            title.setConfiguration(rendering.templates.first().configuration());
            rendering.templates = KXTemplateList{title};
        }
    }
    return rendering;
}

// Uses its arguments and no instance, as it runs in pool threads and, through getImage(), in the
// caller's thread.
QImage KXCalendarExamplesPreviewWidget::render(const Rendering& rendering, const QSize& size)
{
    KXCalendarExampleImage example(0, 0, rendering.drawWoodenStrip, rendering.surroundingRenderer);
    example.setPreviewPhoto(rendering.previewPhoto);
    const QImage image = example.thumbnail(size, rendering.templates, rendering.parameters, rendering.article,
                                           rendering.background, BACKGROUND_JOB_PRIORITY);
    return KXBoxedImage(image).croppedHorizontal();
}

// Unlike the previews in the widget, this draws before it returns, so the caller waits, and it
// adds no shadow.
QImage KXCalendarExamplesPreviewWidget::getImage(const QSize& size, const KXCalendariumPreviewParameters& parameters,
                                                 bool titlePage) const
{
    return render(renderingOf(parameters, titlePage), size);
}

// Main preview

void KXCalendarExamplesPreviewWidget::updateMainPreview()
{
    // A label of 600 by 400 leaves 592 by 392 for the page; a shape of 100 by 141 then becomes 278
    // by 392. The lower limit of 50 keeps the target positive before the label has a real size.
    const QSize room(qMax(50, myMainPreview->width()), qMax(50, myMainPreview->height()));
    // The shadow around the page stays inside the label.
    const QSize page = room - QSize(2 * MAIN_PREVIEW_SHADOW, 2 * MAIN_PREVIEW_SHADOW);
    const QSize target = optimumIconSize(100).scaled(QSizeF(page), Qt::KeepAspectRatio).toSize();
    // Drawn beside the window like the small ones; the label keeps the
    // last picture until the new one arrives, and a later one wins.
    const Rendering rendering = renderingOf(myMainPreviewParameters, myMainPreviewShowsTitlePage);
    // Pool tasks can finish out of order. If requests 5 and 6 are both under way, picture 5 is
    // dropped even when it arrives last, because the number already stands at 6.
    const int serial = ++myMainPreviewSerial;
    QPointer<KXCalendarExamplesPreviewWidget> widget(this);
    QThreadPool::globalInstance()->start([rendering, target, widget, serial]() mutable {
        const QImage image = KXPaintUtils::addDropShadow(render(rendering, target), MAIN_PREVIEW_SHADOW);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [widget = std::move(widget), serial, image]() {
                if (!widget || widget->myMainPreviewSerial != serial)
                    return;
                widget->myMainPreview->setPixmap(QPixmap::fromImage(image));
                // Equals myMainPreviewSerial once the newest picture requested is in the label.
                widget->myShownMainPreviewSerial = serial;
            },
            Qt::QueuedConnection);
    });
    // A label with a pixmap asks for at least the pixmap's size. The explicit minimum overrides
    // that, so the window can be made smaller again.
    myMainPreview->setMinimumSize(50, 50);
    myMainPreview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    updatePreviewToolTip();
}

void KXCalendarExamplesPreviewWidget::updatePreviewToolTip()
{
    if (KXGeneralSettings::instance()->useExtendedTooltips() && myMainPreviewShowsTitlePage) {
        myMainPreview->setToolTip(
            tr("Titelblatt<br>(Objektnummer: %1)").arg(myTitlePageExample.designElementID().toString()));
        return;
    }
    // The month is named in the language of the calendar's content.
    const KXCalendariumContentConfig content = myMainPreviewParameters.contentConfig();
    myMainPreview->setToolTip(KXCalendarWordsRegistry::monthNameLong(content.language(), content.startDate().month()));
}

void KXCalendarExamplesPreviewWidget::throttleResize()
{
    // Called for each resize and again by its own timer. Resizes at 0, 100 and 200 ms draw at once
    // and then once more at about 333 ms with the latest size; if nothing is pending at a timeout,
    // the timer stays off.
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &KXCalendarExamplesPreviewWidget::throttleResize);
    }
    if (timer->isActive() || !myResizePending)
        return;
    myResizePending = false;
    updateMainPreview();
    timer->start(RESIZE_THROTTLE_MS);
}

bool KXCalendarExamplesPreviewWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == myControlPanelContainer) {
            // The panel is never narrower than its previews.
            myControlPanel->setMinimumWidth(myControlPanelContainer->width());
            myControlPanel->updateGeometry();
        } else if (watched == myMainPreview) {
            // Set before the call, because throttleResize() does nothing without it; while the
            // timer runs, the flag keeps the request until the timeout.
            myResizePending = true;
            throttleResize();
        }
    }
    // The events are only observed: both widgets still handle their own resize.
    return QFrame::eventFilter(watched, event);
}

void KXCalendarExamplesPreviewWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit goBackClicked();
    // Escape is passed on as well, and the base class leaves it ignored, so parent widgets can
    // still react to it.
    QFrame::keyPressEvent(event);
}
