/*
 * Runs the page on which a person picks a calendar design from a filtered grid, sees its price and
 * accepts it. updateSelection() only restarts a timer; its timeout takes the model's templates,
 * filters, colours and sorts them and hands them back as the new rows, while
 * resetHolidaysIfNecessary() does the same at once. The row count then decides whether the
 * no-match panel shows and how tall the list is. List height, column count and zoom slider keep
 * each other in step through a second timer. configure() sets the article and renderer that price,
 * wooden strip and previews depend on.
 */
#include "KXCalendarDesignSelectionWidget.h"

#include "KXAppearanceConfig.h"
#include "KXArticleList.h"
#include "KXBackgroundDistributorAbstract.h"
#include "KXBasisSettings.h"
#include "KXCSSSkinManager.h"
#include "KXCalendarDesignSelectionFilterWidget.h"
#include "KXCalendarExampleData.h"
#include "KXCalendarExampleTemplateDelegate.h"
#include "KXCalendarExamplesPreviewWidget.h"
#include "KXCalendarPageControl.h"
#include "KXCalendariumPreviewParameters.h"
#include "KXDateRange.h"
#include "KXDialogBase.h"
#include "KXDlpController.h"
#include "KXEditorSettings.h"
#include "KXExpandedCategoryGroupListView.h"
#include "KXHelpSystem.h"
#include "KXIconRegistry.h"
#include "KXJigType.h"
#include "KXLogger.h"
#include "KXNoCalendarMatchesWidget.h"
#include "KXOrderingDetails.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXPriceListDialogController.h"
#include "KXScene.h"
#include "KXSurroundingRenderer.h"
#include "KXTemplateRegistry.h"
#include "KXTemplatesSettings.h"

#include <QApplication>
#include <QPointer>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Class value by which the strip articles belonging to a calendar article are looked up; the strip
// template, its price and the price text in the filter use the same value, so they speak of the
// same strips.
const qint64 WOODEN_STRIP_CLASS = 0x40000000;
const int CATEGORY_GROUP = 2;
const int EXAMPLE_DATA_AREA = 1024;

void log(const QString& line)
{
    KXLogger::instance()->legacyLog(line);
}
} // namespace

KXCalendarDesignSelectionWidget::KXCalendarDesignSelectionWidget(QWidget* parent) : QWidget(parent)
{
    KXTemplateRegistry* registry = KXTemplateRegistry::instance();
    connect(registry, &KXTemplateRegistry::templatesReloaded, this, &KXCalendarDesignSelectionWidget::updateTemplates);
    // A template arriving from the registry has no configuration yet, so it is wrapped in a
    // default one before it joins the queue of downloads.
    connect(registry, &KXTemplateRegistry::insertNewTemplate, this, [this](const KXUnconfiguredTemplate& inserted) {
        insertNewDownloadTemplate(KXConfiguredTemplate(inserted, KXTemplateConfiguration()));
    });

    // Each start() restarts the running interval, so a burst of requests ends in one rebuild:
    // requests at 0, 100 and 150 ms lead to a single run at about 350 ms.
    mySelectionTimer.setSingleShot(true);
    mySelectionTimer.setInterval(200);
    connect(&mySelectionTimer, &QTimer::timeout, this, &KXCalendarDesignSelectionWidget::updateSelectionInternal);
    // A timeout that falls into a rebuild is swallowed.
    connect(this, &KXCalendarDesignSelectionWidget::modelIsUpdating, &mySelectionTimer, &QTimer::blockSignals);
    // Collects height updates in the same way while the width or the zoom is still changing, so
    // the list is measured once the changes pause.
    myListHeightTimer.setSingleShot(true);
    myListHeightTimer.setInterval(200);
    connect(&myListHeightTimer, &QTimer::timeout, this, &KXCalendarDesignSelectionWidget::updateMyListViewHeight);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    myStack = new QStackedWidget(this);
    layout->addWidget(myStack, 0, 0);
    // The design page has to be created first: it sets myListView, which the no-match panel takes
    // as its parent. Index 0 is what the other methods return to; index 1 stays free until the
    // examples page is first needed.
    myStack->insertWidget(0, createDesignSelectionWidget());
    createNoCalendarMatchesWidget();

    setProperty(KXHelpSystem::helpSystemTopicPropertyName(), QStringLiteral("producteditor_calendar"));
    setWindowTitle(tr("Designauswahl"));
}

KXCalendarDesignSelectionWidget::~KXCalendarDesignSelectionWidget()
{
    // The children die after this body: the list view first, then its model,
    // whose end still announces a changed selection. Nothing may reach the
    // half-gone page any more.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
}

// Assembles the design page. The order of the calls matters: the page control comes first because
// the scroll area is placed in its content() and the list reads its zoom value, and the button
// text is set last because updateNextButtonon() writes to myOkButton.
QWidget* KXCalendarDesignSelectionWidget::createDesignSelectionWidget()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("CalendarTemplate_Background"));
    page->setProperty("cssstyle", QStringLiteral("CalendarTemplate_Background"));
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    layout->addWidget(createPageControl(), 1);
    auto* contentLayout = new QGridLayout(myPageControl->content());
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(createContentWidget(), 0, 0);

    auto* right = new QVBoxLayout();
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addWidget(createFilterWidget());
    auto* buttonBox = new QWidget(page);
    buttonBox->setProperty("cssstyle", QStringLiteral("KXCalendarDesignSelectionWidget_ButtonBox"));
    auto* boxLayout = new QHBoxLayout(buttonBox);
    boxLayout->setContentsMargins(8, 4, 10, 4);
    boxLayout->addWidget(createPriceMonitorWidget());
    myOkButton = new QPushButton(buttonBox);
    myOkButton->setProperty("cssstyle", QStringLiteral("1stLevelPushButton"));
    myOkButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Maximum);
    connect(myOkButton, &QPushButton::clicked, this, &KXCalendarDesignSelectionWidget::onOkButtonClicked);
    boxLayout->addWidget(myOkButton, 2, Qt::AlignRight);
    right->addWidget(buttonBox, 0, Qt::AlignBottom);
    layout->addLayout(right, 0);
    updateNextButtonon();
    return page;
}

KXCalendarPageControl* KXCalendarDesignSelectionWidget::createPageControl()
{
    myPageControl = new KXCalendarPageControl(this);
    myPageControl->setDetailState(KXCalendarDetailButton::Table);
    myPageControl->setProperty("cssstyle", QStringLiteral("KXCalendarPageControlWidget"));
    connect(myPageControl, &KXCalendarPageControl::onZoomValueChanged, this,
            &KXCalendarDesignSelectionWidget::onZoomValueChanged);
    connect(myPageControl, &KXCalendarPageControl::onDetailClick, this, &KXCalendarDesignSelectionWidget::onDetailClick);
    connect(myPageControl, &KXCalendarPageControl::backButtonClicked, this,
            &KXCalendarDesignSelectionWidget::onBackButtonClicked);
    return myPageControl;
}

// Puts the whole column, photo button, list and download button, into one scroll area, which is
// the only thing on the page that scrolls the designs vertically.
QScrollArea* KXCalendarDesignSelectionWidget::createContentWidget()
{
    myContentScrollArea = new QScrollArea(myPageControl->content());
    myContentScrollArea->setProperty("cssstyle", QStringLiteral("KXCalendarDesignSelectionWidget_ContentQScrollArea"));
    myContentScrollArea->setWidgetResizable(true);
    // A permanently visible bar keeps the width left for the column the same whether or not the
    // content overflows, so a change of list height does not alter the room for columns.
    myContentScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Resizes of the scroll area reach adjustListVIew() through eventFilter(), which is how the
    // column count follows the window width.
    myContentScrollArea->installEventFilter(this);
    QWidget* column = createContentContainer();
    column->setProperty("cssstyle", QStringLiteral("KXCalendarDesignSelectionWidget_ContentQScrollArea"));
    myContentScrollArea->setWidget(column);
    return myContentScrollArea;
}

QWidget* KXCalendarDesignSelectionWidget::createContentContainer()
{
    // Created without a parent, because setWidget() in createContentWidget() takes ownership of
    // it.
    auto* container = new QWidget();
    container->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 20, 0, 10);
    layout->setSpacing(5);

    myPreviewFotoButton = new QPushButton(container);
    myPreviewFotoButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    myPreviewFotoButton->setObjectName(QStringLiteral("CalendarTemplate_SetPreviewPhoto"));
    myPreviewFotoButton->setProperty("cssstyle", QStringLiteral("CalendarTemplate_SetPreviewPhoto"));
    myPreviewFotoButton->setCursor(Qt::PointingHandCursor);
    myPreviewFotoButton->setToolTip(tr("Fügt den Vorschauen Ihr ausgewähltes Foto hinzu"));
    connect(myPreviewFotoButton, &QPushButton::clicked, this, &KXCalendarDesignSelectionWidget::setFoto);
    layout->addWidget(myPreviewFotoButton, 0, Qt::AlignHCenter);
    layout->addWidget(createListView());
    layout->addItem(new QSpacerItem(10, 20, QSizePolicy::Minimum, QSizePolicy::Minimum));
    layout->addWidget(createDownloadMoreButton(), 0, Qt::AlignHCenter);
    layout->addItem(new QSpacerItem(10, 35, QSizePolicy::Minimum, QSizePolicy::Minimum));
    layout->addWidget(new QWidget(container), 2, Qt::AlignTop);
    updatePreviewFotoButton();
    return container;
}

// Creates the list and its model. The model belongs to the page, while the list gets its parent
// when it is added to the column's layout.
KXExpandedCategoryGroupListView* KXCalendarDesignSelectionWidget::createListView()
{
    auto* model = new KXExpandedCategoryGroupListModel(this);
    myListView = new KXExpandedCategoryGroupListView();
    // The filter sits on the viewport, not on the list, because an item view receives its mouse
    // presses there.
    myListView->viewport()->installEventFilter(this);
    myListView->viewport()->setAttribute(Qt::WA_Hover);
    myListView->setModel(model);
    myListView->setGridColumnCount(myPageControl->zoomValue());
    myListView->setSelectionMode(QAbstractItemView::SingleSelection);
    myListView->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Tells the view that it may take one item's size for all of them, so every design must be
    // drawn at the size given by setItemSize().
    myListView->setUniformItemSizes(true);
    myListView->setAcceptDrops(false);
    myListView->setDragEnabled(false);
    myListView->setDragDropMode(QAbstractItemView::NoDragDrop);
    myListView->setMouseTracking(true);
    myListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    myListView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content scroll area scrolls the whole column instead.
    myListView->verticalScrollBar()->setEnabled(false);
    connect(myListView, &KXExpandedCategoryGroupListView::itemDoubleClicked, this,
            &KXCalendarDesignSelectionWidget::onCalendarDoubleClicked);
    connect(myListView, &KXExpandedCategoryGroupListView::infoIconClicked, this,
            &KXCalendarDesignSelectionWidget::onCalendarInfoClick);
    // Has to follow setModel(), which gives the view a new selection model; a connection made
    // earlier would stay on the old one and the button would miss later selections.
    connect(myListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KXCalendarDesignSelectionWidget::updateNextButtonon);
    return myListView;
}

QPushButton* KXCalendarDesignSelectionWidget::createDownloadMoreButton()
{
    myDownloadButton = new QPushButton();
    myDownloadButton->setObjectName(QStringLiteral("CalendarTemplate_DownloadMoreButton"));
    myDownloadButton->setProperty("cssstyle", QStringLiteral("4thLevelPushButton"));
    myDownloadButton->setIconSize(QSize(24, 24));
    KXIconRegistry::setIcon(myDownloadButton, QStringLiteral("ico_download_style_no_bg"));
    myDownloadButton->setText(QStringLiteral("  ") +
                              QCoreApplication::translate("PUSHBUTTON", "Mehr Designs herunterladen..."));
    connect(myDownloadButton, &QPushButton::clicked, this, &KXCalendarDesignSelectionWidget::onMoreDesignsDownload);
    return myDownloadButton;
}

// Builds the price line and the small print under it. The price label stays empty until
// updateCalendarPrice() first runs.
QWidget* KXCalendarDesignSelectionWidget::createPriceMonitorWidget()
{
    auto* monitor = new QWidget();
    monitor->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(monitor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* row = new QHBoxLayout();
    myPriceLabel = new QLabel(monitor);
    myPriceLabel->setProperty("cssstyle", QStringLiteral("KXCalendarDesignSelection_PriceLabel"));
    row->addWidget(myPriceLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    layout->addLayout(row);
    layout->setAlignment(row, Qt::AlignLeft);
    mySmallPrintLabel = new QLabel(monitor);
    mySmallPrintLabel->setProperty("cssstyle", QStringLiteral("inclTaxMessageDarkStyle"));
    mySmallPrintLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    layout->addWidget(mySmallPrintLabel, 0, Qt::AlignLeft);
    updateSmallPrintedText();
    connect(mySmallPrintLabel, &QLabel::linkActivated, this, &KXCalendarDesignSelectionWidget::priceLinkActivated);
    // The link colour is written into the label's rich text, so a new skin shows only after the
    // text is built again.
    connect(KXCSSSkinManager::instance(), &KXCSSSkinManager::skinChanged, this,
            &KXCalendarDesignSelectionWidget::updateSmallPrintedText);
    return monitor;
}

// Creates the filter column and connects its signals: a changed filter asks for a delayed rebuild,
// whereas switching the wooden strip only updates the link, the drawing and the price of the
// designs already listed.
KXCalendarDesignSelectionFilterWidget* KXCalendarDesignSelectionWidget::createFilterWidget()
{
    myFilter = new KXCalendarDesignSelectionFilterWidget(this);
    connect(myFilter, &KXCalendarDesignSelectionFilterWidget::updateSelection, this,
            &KXCalendarDesignSelectionWidget::updateSelection);
    connect(myFilter, &KXCalendarDesignSelectionFilterWidget::updateShowWoodenStrip, this,
            &KXCalendarDesignSelectionWidget::updateNumberExamplesInfoText);
    connect(myFilter, &KXCalendarDesignSelectionFilterWidget::updateShowWoodenStrip, this,
            &KXCalendarDesignSelectionWidget::onFilterShowWoodenStripChandeg);
    connect(myFilter, &KXCalendarDesignSelectionFilterWidget::resetAllFilter, this,
            &KXCalendarDesignSelectionWidget::resetFilter);
    // The filter is locked while the model is rebuilt, since updateSelectionInternal() processes
    // events before it announces the end and a click in between would change the conditions of a
    // half-finished run. The direct connection makes the lock take effect within the emit.
    connect(
        this, &KXCalendarDesignSelectionWidget::modelIsUpdating, myFilter, [this](bool busy) { myFilter->setEnabled(!busy); },
        Qt::DirectConnection);
    return myFilter;
}

void KXCalendarDesignSelectionWidget::createNoCalendarMatchesWidget()
{
    myNoMatches = new KXNoCalendarMatchesWidget(myListView);
    myNoMatches->hide();
    connect(myNoMatches, &KXNoCalendarMatchesWidget::showAllClicked, this, &KXCalendarDesignSelectionWidget::resetFilter);
}

// Prepares the page for an article. It may be called again for another one: the cached total is
// dropped and article, filter flows, strip and renderer are set anew. The list itself follows only
// when the timer started by updateSelection() fires.
void KXCalendarDesignSelectionWidget::configure(const KXArticle& article, KXSpotColor spotColor, bool returnToEditor,
                                                const KXCalendariumFlow& flow, KXSurroundingRenderer* renderer)
{
    // The members come first because the calls below read them: configureSurroundingRenderer(),
    // for one, takes the strip and the icon size from myArticle, not from the parameter.
    myArticle = article;
    myTotalNumberExamples = 0;
    myRecount = true;
    myRenderer = renderer;
    mySpotColor = spotColor;

    const bool metallic = article.spotColorFeatureAvailable();
    myFilter->setSpotColorAvailable(metallic);
    // A spot colour value of 0 counts as none. The box is also left unchecked when the article
    // does not offer the feature, even if a colour was passed in, because a checked box would
    // empty the creative kind in buildSelectedTemplatesList().
    myFilter->setSpotColorChecked(metallic && spotColor.value() != 0);

    groupListModel()->setArticle(article);
    myListView->setItemSize(article.optimumIconSize(150));
    myListView->show();

    myFilter->setFlows(flow);
    configureSurroundingRenderer(renderer);

    myStack->setCurrentIndex(0);
    updateSelection();
    updateMyListViewHeight();

    myReturnToEditor = returnToEditor;
    // The colours on offer come from the model, so they can be read only after setArticle() above.
    myFilter->setAvailableDesignColors(groupListModel()->availableDesignColors());
    updateNextButtonon();
}

// Takes over the content settings and rebuilds the list immediately, without the delay of
// updateSelection().
void KXCalendarDesignSelectionWidget::setContentConfig(const KXCalendariumContentConfig& config)
{
    myFilter->setContentConfig(config);
    resetHolidaysIfNecessary();
}

// Returns the last template of the selected row, or the null template when nothing is selected or
// the row yields none. Callers must therefore check isValid() before relying on it.
KXConfiguredTemplate KXCalendarDesignSelectionWidget::currentTemplate() const
{
    if (!isCalendarSelected())
        return KXConfiguredTemplate::null();
    const QModelIndex selected = myListView->selectionModel()->selectedIndexes().first();
    const KXTemplateList templates = groupListModel()->templatesAt(selected.row());
    return templates.isEmpty() ? KXConfiguredTemplate::null() : templates.last();
}

bool KXCalendarDesignSelectionWidget::isCalendarSelected() const
{
    return myListView && myListView->selectionModel() && !myListView->selectionModel()->selectedIndexes().isEmpty();
}

KXCalendariumContentConfig KXCalendarDesignSelectionWidget::contentConfig() const
{
    return myFilter->contentConfig();
}

bool KXCalendarDesignSelectionWidget::showWoodenStripSelected() const
{
    return myFilter->isWoodenStripSelected();
}

bool KXCalendarDesignSelectionWidget::isOkay(const KXConfiguredTemplate& configured) const
{
    return myFilter->isOkay(configured);
}

// Yields null as long as there is no list, or if the list carries a model of another type. Methods
// that can run that early test the result first.
KXExpandedCategoryGroupListModel* KXCalendarDesignSelectionWidget::groupListModel() const
{
    return myListView ? qobject_cast<KXExpandedCategoryGroupListModel*>(myListView->model()) : nullptr;
}

// Combines the filter's content settings with a range of one year from their start date, so a
// start on 1 April previews twelve months from that day, not the calendar year.
KXCalendariumPreviewParameters KXCalendarDesignSelectionWidget::previewParameters() const
{
    const KXCalendariumContentConfig config = myFilter->contentConfig();
    KXCalendariumPreviewParameters parameters(config);
    parameters.setCalendarRange(KXDateRange::oneYearStartingAt(config.startDate()));
    return parameters;
}

// Computes the rows to show from the model's two unfiltered maps, creative (false) and design
// (true). Filters apply to each map first and the type boxes last, so that the counts can cover a
// kind whose box is unchecked.
KXCalendarTemplatePairList KXCalendarDesignSelectionWidget::buildSelectedTemplatesList()
{
    KXExpandedCategoryGroupListModel* model = groupListModel();
    const KXCalendarTemplatePairList creative = model->templateMap(false);
    const KXCalendarTemplatePairList design = model->templateMap(true);

    // What each kind offers under the filters; the type boxes then choose the kinds listed.
    KXCalendarTemplatePairList creativeOffered;
    // Metallic ink is offered by design calendars only.
    if (!myFilter->spotColorChecked())
        creativeOffered = filterTemplatesByLayoutSelection(creative);
    // Filtering comes before colouring, so the style sheet lookup runs only for pairs that passed.
    // Colouring may drop further pairs, which is why the design count is taken from this result.
    const KXCalendarTemplatePairList designOffered =
        colorizeTemplates(filterTemplatesByLayoutSelection(design), myFilter->checkedColorNames());

    KXCalendarTemplatePairList shown;
    if (myFilter->creativeChecked())
        shown << creativeOffered;
    if (myFilter->designChecked())
        shown << designOffered;
    std::sort(shown.begin(), shown.end(), templatePairGreaterThan);

    // The counts name what the person can choose: the designs the other filters let through.
    myFilter->setExamplesCount(creativeOffered.size(), designOffered.size());
    return shown;
}

// Judges a pair by its second template alone; the first one follows it in or out, and the order of
// the input is kept.
KXCalendarTemplatePairList KXCalendarDesignSelectionWidget::filterTemplatesByLayoutSelection(
    const KXCalendarTemplatePairList& pairs) const
{
    KXCalendarTemplatePairList passing;
    for (const KXCalendarTemplatePair& pair : pairs) {
        if (myFilter->isOkay(pair.second))
            passing << pair;
    }
    return passing;
}

// Gives both halves of a pair the same style sheet and leaves out pairs for which none is found.
// Checking a colour therefore also filters: a design without a matching sheet disappears from the
// list and from the design count.
KXCalendarTemplatePairList KXCalendarDesignSelectionWidget::colorizeTemplates(const KXCalendarTemplatePairList& pairs,
                                                                              const QStringList& colorNames) const
{
    KXCalendarTemplatePairList colorized;
    // The pair is copied on purpose, since setCssSheetByTitle() changes it and the input list must
    // keep its own sheets.
    for (KXCalendarTemplatePair pair : pairs) {
        const QString style = findCssStyle(pair.second, colorNames);
        if (style.isEmpty())
            continue;
        pair.first.setCssSheetByTitle(style);
        pair.second.setCssSheetByTitle(style);
        colorized << pair;
    }
    return colorized;
}

// Without checked colours the default sheet's title is returned, otherwise the one found for the
// names. An empty title makes colorizeTemplates() drop the pair.
QString KXCalendarDesignSelectionWidget::findCssStyle(const KXConfiguredTemplate& configured,
                                                      const QStringList& colorNames) const
{
    const KXCssSheetTitleIdMap sheets = configured.availableCssSheets();
    return colorNames.isEmpty() ? sheets.defaultCssSheetTitle() : sheets.findStyleByName(colorNames);
}

// Looks among the article's flat-colour backgrounds for the best match to the checked colour.
// Without a valid colour there is nothing to match, and the null template is returned before the
// registry is asked.
KXConfiguredTemplate KXCalendarDesignSelectionWidget::findTemplateBackground() const
{
    const QColor color = myFilter->checkedColor();
    if (!color.isValid())
        return KXConfiguredTemplate::null();
    const KXTemplateList backgrounds =
        KXTemplateRegistry::instance()->allFlatColorBackgrounds(myArticle).toConfiguredList(KXTemplateConfiguration());
    return KXBackgroundDistributorAbstract::findBestTemplateForColor(backgrounds, color);
}

// Finds the template for the first strip article that depends on the given calendar. An article
// without strips gives a default-constructed template; callers use isValid() to decide whether a
// strip is offered at all.
KXConfiguredTemplate KXCalendarDesignSelectionWidget::woodenStripTemplate(const KXArticle& article) const
{
    const QList<KXArticle> strips = article.findDependentArticles(KXArticleClass(WOODEN_STRIP_CLASS));
    if (strips.isEmpty())
        return KXConfiguredTemplate();
    const KXConfiguredTemplate found =
        KXTemplateRegistry::instance()->findTemplate(strips.first().priceClass(), article, KXArticleVariants(), true);
    // Only the bare template is kept: it is wrapped again in a default configuration, so whatever
    // configuration the search attached does not reach the preview.
    return KXConfiguredTemplate(found.unconfiguredTemplate(), KXTemplateConfiguration());
}

// Adds up three amounts in cents: the cheapest calendar, the surcharge of the selected design and,
// if offered and chosen, the cheapest strip. With 1999, 300 and 500 the label shows the price for
// 2799. A part that does not apply counts as 0, so the method can run with no selection or no
// valid article.
void KXCalendarDesignSelectionWidget::updateCalendarPrice() const
{
    const qint64 base = myArticle.isValid() ? KXArticleList({myArticle}).cheapestPrice().cents() : 0;
    qint64 strip = 0;
    // Both conditions are needed: the filter's strip choice alone says nothing about whether the
    // current article has a strip to sell.
    if (woodenStripTemplate(myArticle).isValid() && showWoodenStripSelected())
        strip = KXArticleList(myArticle.findDependentArticles(KXArticleClass(WOODEN_STRIP_CLASS))).cheapestPrice().cents();
    qint64 design = 0;
    if (myListView && groupListModel() && isCalendarSelected()) {
        const QModelIndex selected = myListView->selectionModel()->selectedIndexes().first();
        const KXTemplateList templates = groupListModel()->templatesAt(selected.row());
        const KXConfiguredTemplate designTemplate = templates.isEmpty() ? KXConfiguredTemplate() : templates.last();
        if (designTemplate.isValid()) {
            const KXThematicCategory group = designTemplate.thematicCategories(CATEGORY_GROUP).preferredCategory(true);
            // The surcharge is taken from the example template of the design's group if the
            // registry has one, and only otherwise from the design itself. The price class found
            // that way names the dependent article whose price is added.
            const KXUnconfiguredTemplate example = KXTemplateRegistry::instance()
                                                       ->findExampleTemplatesForTemplateGroup(myArticle, group)
                                                       .value(KXThematicCategory::category0());
            const QString priceClass = example.isValid() ? example.priceClass() : designTemplate.priceClass();
            const KXArticle surcharge = myArticle.findDependentArticle(priceClass);
            design = surcharge.isValid() ? surcharge.price().cents() : 0;
        }
    }
    setPriceTextForSelecetdCalendar(
        QStringLiteral("<p>%1*</p>").arg(KXMoney(base + design + strip).fullText(true, true, false)));
}

void KXCalendarDesignSelectionWidget::setPriceTextForSelecetdCalendar(const QString& text) const
{
    if (myPriceLabel)
        myPriceLabel->setText(text);
}

// Returns null without a controller, without a current scene or for a scene with no pages. The
// controller's existence is asked first so that instance() is called only when there is one.
KXPage* KXCalendarDesignSelectionWidget::firstPageOfCurrentScene() const
{
    if (!KXPhotoFunController::exists())
        return nullptr;
    KXScene* scene = KXPhotoFunController::instance()->currentScene();
    return scene && !scene->pages().isEmpty() ? scene->pages().first() : nullptr;
}

// Builds the function that draws a design's surroundings, or an empty function when renderer or
// page is missing. Renderer and page are captured as bare pointers and must outlive the function;
// the strip template is captured as its own object. A changed article, page or renderer takes
// effect only in a newly built function.
KXExpandedCategoryGroupListView::SurroundingRenderer KXCalendarDesignSelectionWidget::surroundingRendererFunction() const
{
    KXSurroundingRenderer* renderer = myRenderer;
    KXPage* page = firstPageOfCurrentScene();
    if (!renderer || !page)
        return KXExpandedCategoryGroupListView::SurroundingRenderer();
    const KXConfiguredTemplate strip = woodenStripTemplate(myArticle);
    return [renderer, page, strip](QPainter* painter, const QRectF& rect, bool flag) {
        return renderer->draw(painter, page, strip, rect, flag);
    };
}

// Adapts list and filter to whether the article has a wooden strip: price text, spacing, drawing
// and the option's state. updateCalendarPrice() comes last because it reads the strip choice that
// is set here.
void KXCalendarDesignSelectionWidget::configureSurroundingRenderer(KXSurroundingRenderer* renderer)
{
    myRenderer = renderer;
    const KXConfiguredTemplate strip = woodenStripTemplate(myArticle);
    KXPage* firstPage = firstPageOfCurrentScene();
    if (myListView && renderer && firstPage)
        myListView->setSurroundingRenderer(surroundingRendererFunction());
    const QSize icon = myArticle.optimumIconSize(100);
    const int w = icon.width();
    const int h = icon.height();
    if (strip.isValid()) {
        const KXArticleList strips(myArticle.findDependentArticles(KXArticleClass(WOODEN_STRIP_CLASS)));
        myFilter->setWoodenStripPriceText(QStringLiteral("<p>+ %1</p>").arg(strips.cheapestPrice().fullText(true, true, false)));
        if (myListView) {
            // Strip calendars in portrait or square format get the wider gap of 6, landscape ones
            // 1.
            myListView->setSpacing(w <= h ? 6 : 1);
            if (renderer && firstPage) {
                // The option starts out as the scene stands: it is on if the first page's template
                // frame is a frame. Without a renderer or page there is nothing to read this from,
                // and the setting is left as it was.
                const bool shown = firstPage->templateFrame().isFrame();
                myListView->setShowWoodenStrip(shown);
                myListView->viewport()->update();
                myFilter->setShowWoodenStripOption(shown);
            }
        }
    } else {
        if (myListView) {
            // The spacing grows with the height of the format: an icon of 40 by 100 gets 8, one of
            // 70 by 100 gets 3, and a square or landscape one gets 1.
            myListView->setSpacing(h > 2 * w ? 8 : (h > w ? 3 : 1));
            myListView->setShowWoodenStrip(false);
            myListView->viewport()->update();
        }
        myFilter->setShowWoodenStripOption(false);
        myFilter->setWoodenStripPriceText(QString());
    }
    updateCalendarPrice();
}

// Draws the strip only if the article has one, the signal says so and the filter has it selected.
// The designs listed stay the same, so repainting and a new price are enough and no rebuild is
// requested.
void KXCalendarDesignSelectionWidget::onFilterShowWoodenStripChandeg(bool theShow)
{
    const bool selected = woodenStripTemplate(myArticle).isValid() && theShow && showWoodenStripSelected();
    log(QStringLiteral("CalenderDesignDialog ACTION:changeFeature NAME:woodenStrip VALUE:%1")
            .arg(selected ? QStringLiteral("set") : QStringLiteral("unset")));
    myListView->setShowWoodenStrip(selected);
    myListView->viewport()->update();
    updateCalendarPrice();
}

void KXCalendarDesignSelectionWidget::updateSmallPrintedText()
{
    if (!mySmallPrintLabel)
        return;
    const QString linkStyle = QStringLiteral("style=\"color: %1; text-decoration:none;\"")
                                  .arg(KXAppearanceConfig::instance()->color(0x100000000LL).name());
    mySmallPrintLabel->setText(KXDialogBase::priceListHintDoubleLinerFormatted(
        KXOrderingDetails::instance()->canPointOfSale(), linkStyle, QString()));
}

void KXCalendarDesignSelectionWidget::priceLinkActivated(const QString&)
{
    KXPriceListDialogController::instance()->showPriceList();
}

// Counts both kinds without filters. The number is compared with the row count to tell whether
// anything is hidden.
void KXCalendarDesignSelectionWidget::updateTotalNumberExamples()
{
    KXExpandedCategoryGroupListModel* model = groupListModel();
    myTotalNumberExamples = model->templateMap(false).size() + model->templateMap(true).size();
}

// Returns to the design page and requests a fresh list, unlike showAppropriateStartWidget(), which
// leaves the list as it is.
void KXCalendarDesignSelectionWidget::setStartPage()
{
    myStack->setCurrentIndex(0);
    updateSelection();
}

void KXCalendarDesignSelectionWidget::showAppropriateStartWidget()
{
    myStack->setCurrentIndex(0);
}

void KXCalendarDesignSelectionWidget::updateSelection()
{
    mySelectionTimer.start();
}

void KXCalendarDesignSelectionWidget::updateTemplates()
{
    if (!myDownloadedTemplates.isEmpty())
        myFilter->resetButtons(true);
    // New templates change the unfiltered total, so the cached one must be counted again at the
    // next update of the link.
    myRecount = true;
    updateSelection();
}

// Only queues the template. updateSelectionInternal() reads the queue from its end, so the design
// inserted last is the first one it tries to select.
void KXCalendarDesignSelectionWidget::insertNewDownloadTemplate(const KXConfiguredTemplate& downloaded)
{
    myDownloadedTemplates << downloaded;
}

void KXCalendarDesignSelectionWidget::downloadDialogFinished()
{
    updateTemplates();
    myDownloadedTemplates.clear();
}

// Rebuilds the list at once and, if the filters leave nothing, has the filter reset its holidays.
// Parameters and background colour go to the model before the rows, in the same order as in
// updateSelectionInternal().
void KXCalendarDesignSelectionWidget::resetHolidaysIfNecessary()
{
    KXExpandedCategoryGroupListModel* model = groupListModel();
    model->setPreviewParameters(previewParameters());
    model->setCalendarBackgroundColor(myFilter->checkedColor());
    model->setTemplatePairMap(buildSelectedTemplatesList());
    if (model->rowCount() == 0)
        myFilter->resetHolidays();
}

// Opens the page with one calendar type checked. The type must be set before the rebuild at the
// end, which reads the type boxes through the filter.
void KXCalendarDesignSelectionWidget::startDesignSelection(int theType)
{
    myFilter->checkCalendarType(KXCalendarTypeWidget::Type(theType));
    myStack->setCurrentIndex(0);
    KXEditorSettings::instance()->saveSettings();
    if (myNoMatches->isVisible())
        resizeNoCalendarMatchesWidget();
    resetHolidaysIfNecessary();
}

// Does the delayed rebuild: remembers the selection, fills the model, selects a downloaded design
// if there is one, and brings panel, link, price and button up to date. Events are processed twice
// on the way, so the page may be gone after either call and members may be touched only once alive
// has been checked.
void KXCalendarDesignSelectionWidget::updateSelectionInternal()
{
    // The pending events may take the page down with the window that holds it.
    const QPointer<KXCalendarDesignSelectionWidget> alive(this);
    // Override cursors are stacked, so every way out of this method needs exactly one matching
    // restore, including the early return below. The later return comes after the restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    if (!alive) {
        QApplication::restoreOverrideCursor();
        return;
    }
    emit modelIsUpdating(true);

    // Taken before the model gets new rows, because the old selection cannot be read from them
    // afterwards. The template is kept rather than the index, since its row may move.
    KXConfiguredTemplate remembered = currentTemplate();
    KXExpandedCategoryGroupListModel* model = groupListModel();
    model->setPreviewParameters(previewParameters());
    model->setCalendarBackgroundColor(myFilter->checkedColor());
    model->setTemplatePairMap(buildSelectedTemplatesList());

    if (!myDownloadedTemplates.isEmpty()) {
        myListView->scrollToBottom();
        QModelIndex index;
        bool found = false;
        // Goes from the newest download to the oldest and stops at the first one that is in the
        // list. A design hidden by the filters has no valid index and is passed over.
        for (int each = myDownloadedTemplates.size() - 1; each >= 0; --each) {
            index = model->indexOfTemplate(myDownloadedTemplates.at(each));
            if (index.isValid() && index.row() < model->rowCount()) {
                myListView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
                const KXTemplateList templates = model->templatesAt(index.row());
                // The downloaded design replaces the remembered one, so the restoring step at the
                // end cannot go back to the earlier selection.
                remembered = templates.isEmpty() ? KXConfiguredTemplate::null() : templates.last();
                scrollMainScrollAreaToIndex(index);
                found = true;
                break;
            }
        }
        // Nothing downloaded is listed: the last row is selected instead, provided there are rows.
        if (!found && !index.isValid() && model->rowCount() > 0) {
            const QModelIndex last = model->index(model->rowCount() - 1);
            myListView->selectionModel()->select(last, QItemSelectionModel::ClearAndSelect);
            scrollMainScrollAreaToIndex(last);
        }
    }

    myNoMatches->setVisible(model->rowCount() == 0);
    // isVisible() is still false while the page itself is hidden, even after setVisible(true). In
    // that case showEvent() places the panel later.
    if (myNoMatches->isVisible())
        resizeNoCalendarMatchesWidget();

    updateNumberExamplesInfoText();
    updateCalendarPrice();
    QApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
    if (!alive)
        return;
    // Ends the lock on filter and timer. It follows the event processing, so clicks that had piled
    // up during the rebuild met a disabled filter.
    emit modelIsUpdating(false);

    const QModelIndex rememberedIndex = model->indexOfTemplate(remembered);
    // Restores the earlier design only if it is still listed and nothing else is selected; a
    // selection made for a download above takes precedence.
    if (remembered.isValid() && rememberedIndex.isValid() && !isCalendarSelected())
        myListView->selectionModel()->select(rememberedIndex, QItemSelectionModel::ClearAndSelect);
    updateNextButtonon();
}

// Matches the accept button's text, style and state to the selection. It runs on each selection
// change and after each rebuild.
void KXCalendarDesignSelectionWidget::updateNextButtonon()
{
    const bool selected = isCalendarSelected();
    myOkButton->setEnabled(selected);
    // The style sheet depends on dynamic properties, which Qt does not evaluate again by itself.
    // The button is unpolished before the properties change and polished after, otherwise it would
    // keep the old look.
    myOkButton->style()->unpolish(myOkButton);
    if (selected) {
        myOkButton->setText(QStringLiteral(" %1 ").arg(tr("Mit Vorlage weiter")));
        myOkButton->setProperty("cssstyle", QStringLiteral("1stLevelPushButton"));
    } else {
        myOkButton->setText(tr("Keine Vorlage gewählt"));
        myOkButton->setProperty("cssstyle", QStringLiteral("2ndLevelPushButton"));
    }
    myOkButton->setProperty("item_selected", selected);
    myOkButton->style()->polish(myOkButton);
    myOkButton->update();
    myOkButton->ensurePolished();
    // The two texts take different widths: the button keeps the widest it
    // has had, so that the filter column beside the list does not move (and
    // the list change its columns) when a design is selected.
    myOkButton->setMinimumWidth(qMax(myOkButton->minimumWidth(), myOkButton->sizeHint().width()));
}

// Decides whether the link for showing everything is of use, then adjusts the list height to the
// new row count. The total is counted only when myRecount asks for it, not on each call.
void KXCalendarDesignSelectionWidget::updateNumberExamplesInfoText()
{
    if (myRecount) {
        updateTotalNumberExamples();
        myRecount = false;
    }
    // A full row count does not prove that nothing is set: a colour or the strip changes how
    // designs look and may still leave every row in place. With 40 of 40 rows the link is
    // therefore on only if one of the two is active, with 39 of 40 in any case.
    if (groupListModel()->rowCount() == myTotalNumberExamples)
        myFilter->enableShowAllExamplesLink(myFilter->checkedColor().isValid() || showWoodenStripSelected());
    else
        myFilter->enableShowAllExamplesLink(true);
    updateMyListViewHeight();
}

// Accepts the selected design. updateNextButtonon() disables the button without a selection, so
// the reject branch covers a click that arrives in spite of that.
void KXCalendarDesignSelectionWidget::onOkButtonClicked()
{
    if (isCalendarSelected()) {
        emit accept();
        log(QStringLiteral("CalenderDesignDialog ACTION:accept DESIGNELEMENTID:%1 METHOD:button")
                .arg(currentTemplate().designElementID().toString()));
        return;
    }
    log(QStringLiteral("CalenderDesignDialog ACTION:accept DESIGNELEMENTID:null METHOD:button"));
    emit reject(true);
}

void KXCalendarDesignSelectionWidget::onCalendarDoubleClicked(const QModelIndex&)
{
    if (!isCalendarSelected())
        return;
    emit accept();
    log(QStringLiteral("CalenderDesignDialog ACTION:accept DESIGNELEMENTID:%1 METHOD:doubeClick")
            .arg(currentTemplate().designElementID().toString()));
}

// Passes on the flag given to configure(), so the receiver of reject() learns whether this page
// was opened from the editor.
void KXCalendarDesignSelectionWidget::onBackButtonClicked()
{
    log(QStringLiteral("CalenderDesignDialog ACTION:reject"));
    emit reject(myReturnToEditor);
}

void KXCalendarDesignSelectionWidget::buttonClicked(int button)
{
    log(button == 1024 ? QStringLiteral("CalenderDesignDialog ACTION:accept")
                       : QStringLiteral("CalenderDesignDialog ACTION:cancel"));
}

void KXCalendarDesignSelectionWidget::onCalendarInfoClick(const QModelIndex& index)
{
    showCalendarExamples(index);
}

// Shows the examples of one row on the second page of the stack. The page is created at the first
// call and configured anew at each one, so it takes up the current article, colour, strip and
// preview settings.
void KXCalendarDesignSelectionWidget::showCalendarExamples(const QModelIndex& index)
{
    if (!myExamplesPage) {
        myExamplesPage = new KXCalendarExamplesPreviewWidget(myStack);
        myStack->insertWidget(1, myExamplesPage);
        connect(
            myExamplesPage, &KXCalendarExamplesPreviewWidget::goBackClicked, this,
            [this]() {
                log(QStringLiteral("CalenderDesignDialog ACTION:closePreview"));
                myStack->setCurrentIndex(0);
            },
            Qt::DirectConnection);
    }
    // An invalid index has no model. The template list is then empty, the example data stays at
    // its default and the log reports 0 rows.
    const auto* model = qobject_cast<const KXExpandedCategoryGroupListModel*>(index.model());
    const KXTemplateList templates = model ? model->templatesAt(index.row()) : KXTemplateList();
    KXCalendarExampleData data;
    if (templates.size() == 1) {
        data = KXCalendarExampleData(templates.first(), !templates.first().has(EXAMPLE_DATA_AREA));
    } else if (templates.size() >= 2) {
        // The flag is true only if neither template has the area; a single one that has it makes
        // the flag false. Templates beyond the second are not used.
        data = KXCalendarExampleData(templates.at(0), templates.at(1),
                                     !templates.at(0).has(EXAMPLE_DATA_AREA) && !templates.at(1).has(EXAMPLE_DATA_AREA));
    }
    log(QStringLiteral("CalendarDesignDialog ACTION:showPreview VALUE:%1 OF:%2 DESIGNELEMENTID:%3")
            .arg(index.row())
            .arg(model ? model->rowCount() : 0)
            .arg(data.kxtemplate().designElementID().toString()));
    myExamplesPage->configure(data, previewParameters(), myArticle, myFilter->checkedColor(),
                              surroundingRendererFunction(), showWoodenStripSelected());
    myStack->setCurrentIndex(1);
}

// Switches between a list with one design per row and the grid. Scroll bars, flow, column count
// and the delegate's row mode change together, and the height is computed last because it depends
// on the column count.
void KXCalendarDesignSelectionWidget::onDetailClick()
{
    auto* delegate = qobject_cast<KXCalendarExampleTemplateDelegate*>(myListView->itemDelegate());
    if (myPageControl->detailState() == KXCalendarDetailButton::Detail) {
        log(QStringLiteral("CalenderDesignDialog ACTION:buttonClicked NAME:listOrDetail VALUE:list"));
        myPageControl->enableZoom(false);
        myListView->setGridColumnCount(1);
        myListView->setVHAlignment(false);
        myListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        myListView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        myListView->setFlow(QListView::TopToBottom);
        if (delegate)
            delegate->setOneRow(true);
    } else {
        log(QStringLiteral("CalenderDesignDialog ACTION:buttonClicked NAME:listOrDetail VALUE:detail"));
        myPageControl->enableZoom(true);
        myListView->setVHAlignment(true);
        myListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        myListView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        myListView->setFlow(QListView::LeftToRight);
        // The slider's value brings back the number of columns, since the list mode had set it to
        // 1.
        myListView->setGridColumnCount(myPageControl->zoomValue());
        if (delegate)
            delegate->setOneRow(false);
    }
    updateMyListViewHeight();
}

// Applies a new column count from the slider if it is smaller, or if one more column still fits.
// Otherwise the slider is put back to the current count, and the method used for that changes only
// the slider's value.
void KXCalendarDesignSelectionWidget::onZoomValueChanged(int value)
{
    const int columns = myListView->gridColumnCount();
    log(QStringLiteral("CalenderDesignDialog ACTION:ZoomChanged FROM:%1 TO:%2").arg(columns).arg(value));
    if (value < columns || (value > columns && canIncreaseColumnCount())) {
        myListView->setGridColumnCount(value);
        myListHeightTimer.start();
    } else {
        myPageControl->pleaseChangeZoomSliderValueOnly(columns);
    }
    myPageControl->setCanDecreaseZoom(canIncreaseColumnCount());
}

// Tells whether one more column has room at the minimum item width. With a width of 800, a spacing
// of 3 and a minimum of 157, 800 / 160 = 5 columns fit: from 4 the answer is yes, from 5 it is no.
bool KXCalendarDesignSelectionWidget::canIncreaseColumnCount() const
{
    if (!myListView || !groupListModel() || myListView->model()->columnCount() == 0)
        return false;
    const double fitting = double(myContentScrollArea->width()) / double(myListView->spacing() + minimumItemWidth());
    return fitting >= myListView->gridColumnCount() + 1;
}

// Moves the column count by one step towards what the width allows and takes the slider along.
// Without rows or columns there is no item to measure, so it does nothing.
void KXCalendarDesignSelectionWidget::adjustGridColumnCount()
{
    KXExpandedCategoryGroupListModel* model = groupListModel();
    if (!myListView || !model || model->rowCount() == 0 || myListView->model()->columnCount() == 0)
        return;
    const int width = myContentScrollArea->width();
    int columns = myListView->gridColumnCount();
    // Items narrower than the minimum cost one column, but at least one column remains.
    if (myListView->sizeHintForColumn(0) < minimumItemWidth()) {
        columns = qMax(1, columns - 1);
        myListView->setGridColumnCount(columns);
        myPageControl->pleaseChangeZoomSliderValueOnly(columns);
    }
    // Adds a column only when the area has grown since the last width noted, and asks for more
    // room than canIncreaseColumnCount() does. If 6 columns fit, 4 become 5, but 5 stay 5 because
    // 6 > 6 is false. The gap keeps the count from flipping back and forth around a limit.
    if (myLastContentWidth < width && width / (myListView->spacing() + minimumItemWidth()) > columns + 1) {
        columns += 1;
        myListView->setGridColumnCount(columns);
        myPageControl->pleaseChangeZoomSliderValueOnly(columns);
    }
    myPageControl->setCanDecreaseZoom(canIncreaseColumnCount());
}

// Reacts to a changed width or to more columns than fit. A last width of 0 means that none is
// noted yet, and then only the second condition counts.
void KXCalendarDesignSelectionWidget::adjustListVIew()
{
    const int width = myContentScrollArea->width();
    const double fitting = double(width) / double(myListView->spacing() + minimumItemWidth());
    if ((myLastContentWidth != 0 && myLastContentWidth != width) || myListView->gridColumnCount() > fitting) {
        adjustGridColumnCount();
        myListHeightTimer.start();
        // Noted only after adjustGridColumnCount(), which compares the old value with the new
        // width to recognise growth.
        myLastContentWidth = width;
    }
}

// Makes the list as tall as its rows, since it does not scroll itself: 10 designs in 3 columns
// need 4 rows, and with a row height of 150 and a spacing of 3 that gives 4 * 153 + 10 = 622. An
// empty list gets 60 percent of the page height plus 10, which leaves room for the no-match panel.
void KXCalendarDesignSelectionWidget::updateMyListViewHeight()
{
    if (!myListView || !groupListModel())
        return;
    const int count = groupListModel()->rowCount();
    const int columns = qMax(1, myListView->gridColumnCount());
    const int rows = int(std::ceil(double(count) / columns));
    int height = 0;
    if (count > 0) {
        const int rowHeight = myListView->sizeHintForRow(count != 1 ? 1 : 0);
        height = rows * (rowHeight + myListView->spacing()) + 10;
    } else {
        height = int(10 + 0.6 * this->height());
    }
    if (myListView->height() != height)
        myListView->setFixedHeight(height);
    myListView->updateGeometry();
    myPageControl->setCanDecreaseZoom(canIncreaseColumnCount());
    // The column check waits until the layout has taken in the new height. If it changes anything
    // it starts myListHeightTimer, which leads back here; with a steady width and fitting columns
    // the cycle ends.
    QTimer::singleShot(100, this, &KXCalendarDesignSelectionWidget::adjustListVIew);
}

// Centres the no-match panel over the list at 60 percent of its width: on a list 500 wide the
// panel is 300 wide and starts at x = 100. The list height is updated first because the vertical
// position is derived from it.
void KXCalendarDesignSelectionWidget::resizeNoCalendarMatchesWidget()
{
    if (!myNoMatches->isVisible())
        return;
    updateMyListViewHeight();
    myNoMatches->resize(int(0.6 * myListView->width()), myNoMatches->height());
    myNoMatches->move((myListView->width() - myNoMatches->width()) / 2,
                      (myListView->height() - myNoMatches->height()) / 2);
    myNoMatches->raise();
}

// Finds the design by probing the viewport pixel by pixel from the top left, so the first hit lies
// on the item's upper edge. The list is laid out at full height without scrolling, which is what
// lets a design further down be found. If no pixel belongs to the index, the position stays as it
// is.
void KXCalendarDesignSelectionWidget::scrollMainScrollAreaToIndex(const QModelIndex& index)
{
    const QWidget* viewport = myListView->viewport();
    for (int y = 0; y < viewport->height(); ++y) {
        for (int x = 0; x < viewport->width(); ++x) {
            if (myListView->indexAt(QPoint(x, y)) == index) {
                // The scroll bar counts in the content column, where the list
                // starts below the preview-photo button: the viewport's row
                // taken as it stands would scroll short of the design by the
                // button's height, so it is mapped into the column first.
                const int top = myListView->mapTo(myContentScrollArea->widget(), QPoint(0, y)).y();
                // Leaves 10 pixels of space above the design; the scroll bar itself limits values
                // outside its range.
                myContentScrollArea->verticalScrollBar()->setValue(top - 10);
                return;
            }
        }
    }
}

// Handles two watched objects: a resize of the scroll area adjusts the columns, and a press on a
// design's preview button opens its examples.
bool KXCalendarDesignSelectionWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == myContentScrollArea && event->type() == QEvent::Resize) {
        adjustListVIew();
    } else if (myListView && watched == myListView->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* delegate = qobject_cast<KXCalendarExampleTemplateDelegate*>(myListView->itemDelegate());
        if (delegate && delegate->isMouseOnPreviewButton()) {
            const QModelIndex index = myListView->indexAt(static_cast<QMouseEvent*>(event)->pos());
            showCalendarExamples(index);
            // Consumes the press, so the list does not also select the design whose examples are
            // opened. Presses elsewhere go on to the list as usual.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void KXCalendarDesignSelectionWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (myNoMatches && myNoMatches->isVisible())
        resizeNoCalendarMatchesWidget();
}

// Places the no-match panel now that the page is visible, because earlier attempts returned at the
// isVisible() check.
void KXCalendarDesignSelectionWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (myNoMatches && myNoMatches->isVisible())
        resizeNoCalendarMatchesWidget();
    // Forgets the width from the last time the page was shown, so the first pass of
    // adjustListVIew() does not take the difference for a resize.
    myLastContentWidth = 0;
    log(QStringLiteral("CalenderDesignDialog ACTION:show"));
}

void KXCalendarDesignSelectionWidget::resetFilter()
{
    myFilter->resetButtons(false);
    log(QStringLiteral("CalenderDesignDialog ACTION:resetFilter"));
    updateSelection();
}

// Lets the settings change the preview photo, then renews the button and requests new previews.
// The button's text follows from whether a photo is set afterwards, not from which action was
// clicked.
void KXCalendarDesignSelectionWidget::setFoto()
{
    KXTemplatesSettings::instance()->setFoto(this);
    updatePreviewFotoButton();
    updateSelection();
}

void KXCalendarDesignSelectionWidget::updatePreviewFotoButton()
{
    if (!KXTemplatesSettings::instance()->previewFoto().isEmpty()) {
        myPreviewFotoButton->setText(tr("Vorschaufoto entfernen"));
        KXIconRegistry::setIcon(myPreviewFotoButton, QStringLiteral("ico_remove_own_picture"));
        log(QStringLiteral("CalenderDesignDialog ACTION:addOwnPreviewFoto VALUE:accept"));
    } else {
        myPreviewFotoButton->setText(tr("Vorschaufoto hinzufügen"));
        KXIconRegistry::setIcon(myPreviewFotoButton, QStringLiteral("ico_add_own_picture"));
        log(QStringLiteral("CalenderDesignDialog ACTION:removeOwnPreviewFoto VALUE:accept"));
    }
}

void KXCalendarDesignSelectionWidget::onMoreDesignsDownload()
{
    myDownloadedTemplates.clear();
    log(QStringLiteral("CalenderDesignDialog ACTION:showDownloadPortal"));
    KXDlpController::instance()->startDownloadMore(this, myArticle, KXDlpType(4), KXThematicCategory(),
                                                   KXCategorization(), true);
    updateTemplates();
    myDownloadedTemplates.clear();
}

// Sort order of the list, best first. Each pair counts with the higher rank of its two templates,
// so ranks 5 and 9 come before 7 and 8. Equal pairs must compare false both ways, as std::sort
// requires a strict ordering; the strict comparisons here ensure that.
bool templatePairGreaterThan(const KXCalendarTemplatePair& a, const KXCalendarTemplatePair& b)
{
    const int rankA = qMax(a.first.sort(), a.second.sort());
    const int rankB = qMax(b.first.sort(), b.second.sort());
    if (KXBasisSettings::instance()->runsInMasterMode()) {
        // Numbers the comparisons across all sorts since the program started, so that the four
        // template lines and the result line of one comparison can be matched in the debug output.
        static int comparisonCount = 0;
        const int count = comparisonCount++;
        int number = 0;
        for (const KXConfiguredTemplate* shown : {&a.first, &a.second, &b.first, &b.second})
            qDebug() << count << ++number << shown->name() << KXJigTypeInfo::encode(shown->jigType())
                     << shown->designElementID().toString() << shown->sort();
        qDebug() << count << "=> sort for 1 and 2:" << rankA << "sort for 3 and 4:" << rankB;
    }
    if (rankA != rankB)
        return rankA > rankB;
    // With equal ranks, a pair whose second template has this jig type goes first.
    const bool themeA = a.second.isJigType(4);
    const bool themeB = b.second.isJigType(4);
    if (themeA != themeB)
        return themeA;
    // The larger element id decides last, which keeps the order of otherwise equal designs the
    // same from one rebuild to the next, although std::sort is not stable.
    return a.second.designElementID().id() > b.second.designElementID().id();
}
