/*
 * Shows the edited page in each colour scheme and keeps the choice in the preview parameters,
 * without writing to the area. The constructor fills these parameters from the area first, because
 * building the list hands them to the model. The model feeds a filter model, which feeds the view;
 * a selection travels back as a scheme ID and is stored in the appearance the caller reads.
 * Removing a scheme goes through the registry, after which the model is initialised again.
 */
#include "KXAreaCalendariumSchemaDialog.h"

#include "KXAreaCalendarium.h"
#include "KXCalendarSchemaFilterProxyModel.h"
#include "KXCalendarSchemaListModel.h"
#include "KXCalendarSchemaListView.h"
#include "KXCalendariumColorSchemaRegistry.h"
#include "KXContentControllerRegistry.h"
#include "KXGraphicsPagesView.h"
#include "KXIconRegistry.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPhotoFunController.h"
#include "KXRange.h"
#include "KXTemplateBuilder.h"
#include "KXTemplateSelectionControllerLayouts.h"
#include "KXWidgetFactory.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const int BUILDING_RULES = 39;
const int SCHEMA_FILTER_ROLE = 262;
const int COLUMNS = 6;
const int PREVIEW_DELAY_MS = 500;
}

KXAreaCalendariumSchemaDialog::KXAreaCalendariumSchemaDialog(KXAreaCalendarium* area)
    : KXDialog(KXDialogConfig(tr("Farbkombination wählen"), KXDialogConfig::WithHeadline,
                              QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Ok),
               nullptr, QStringLiteral("KXAreaCalendariumSchemaDialog"))
{
    setWindowTitle(tr("Farbkombination wählen"));
    KXArticle article;
    // Without an area the parameters and the article keep their defaults, and the dialog still
    // opens.
    if (area) {
        myParameters.setAppearance(area->appearance());
        myParameters.setContentConfig(area->contentConfig());
        myParameters.setCalendarRange(area->lifeSpanOfCalendar());
        if (const KXPage* page = area->page())
            article = page->article();
    }
    auto* column = new QVBoxLayout(mainArea());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSizeConstraint(QLayout::SetMinimumSize);
    column->addWidget(new QLabel(tr("Bitte wählen Sie eine vordefinierte Farbkombination aus:"), mainArea()));
    // Must follow the filling of myParameters above, as the model receives them in this call.
    column->addWidget(createSchemaPart(mainArea(), article), 1);
    myPreviewTimer.setSingleShot(true);
    // QWidget has several update() overloads; this picks the one without arguments.
    connect(&myPreviewTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

QWidget* KXAreaCalendariumSchemaDialog::createSchemaPart(QWidget* parent, const KXArticle& article)
{
    auto* part = new QWidget(parent);
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    mySchemaView = new KXCalendarSchemaListView(part);
    column->addWidget(mySchemaView);
    auto* row = new QHBoxLayout();
    column->addLayout(row);

    myCurrentTemplate = templateOfEditedPage();
    mySchemaModel = new KXCalendarSchemaListModel(this);
    mySchemaModel->setCurrentTemplate(myCurrentTemplate);
    mySchemaModel->setArticle(article);
    mySchemaModel->setPageType(KXContentControllerRegistry::instance()->layoutSelectionController()->pageType());
    // Model and view get the same size, so the previews match the cells they are shown in.
    const QSize iconSize = article.optimumIconSize(150);
    mySchemaModel->setIconSize(iconSize);
    mySchemaModel->setCalendariumParameters(myParameters);
    // The view works on this filter model, so its indexes must be mapped before they are used with
    // mySchemaModel, and the other way round.
    myFilterModel = new KXCalendarSchemaFilterProxyModel(this);
    myFilterModel->setSourceModel(mySchemaModel);
    myFilterModel->setFilterRole(SCHEMA_FILTER_ROLE);
    mySchemaView->setModel(myFilterModel);
    mySchemaView->setIconSize(iconSize);
    mySchemaView->setColumnCount(COLUMNS);
    connect(mySchemaView, &KXCalendarSchemaListView::colorSchemaChanged, this,
            &KXAreaCalendariumSchemaDialog::currentSchemaChanged);
    // A double click chooses and closes as OK does.
    connect(mySchemaView, &QAbstractItemView::doubleClicked, this, &QDialog::accept);

    auto* toolRow = new QWidget(part);
    auto* toolLayout = new QHBoxLayout(toolRow);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    QToolBar* bar = KXWidgetFactory::createToolBar(toolRow, mySchemaView, 0, KXIntRange(1, 10), 6);
    bar->setSizePolicy(QSizePolicy::Minimum, bar->sizePolicy().verticalPolicy());
    myDeleteAction = new QAction(this);
    myDeleteAction->setObjectName(QStringLiteral("deleteSchemaAction"));
    KXIconRegistry::setIcon(myDeleteAction, QStringLiteral("ico_delete"));
    bar->addAction(myDeleteAction);
    connect(myDeleteAction, &QAction::triggered, this, &KXAreaCalendariumSchemaDialog::removeSelectedSchema);
    row->addWidget(toolRow, 0, Qt::AlignHCenter);
    return part;
}

// Takes the page from the canvas, while the article comes from the page of the area given to the
// constructor. Without a canvas or an active page, no month grids are added.
KXConfiguredTemplate KXAreaCalendariumSchemaDialog::templateOfEditedPage()
{
    // The canvas shows pages unturned (a tilt turns the view, not the areas).
    const int rotation = 0;
    const KXGraphicsPagesView* canvas = KXPhotoFunController::instance()->graphicsPagesView();
    const KXPage* page = canvas ? canvas->activePage() : nullptr;
    KXUnconfiguredTemplate layout = KXTemplateBuilder::buildLayoutTemplate(page, BUILDING_RULES, rotation);
    // The builder keeps photos and texts; the previews draw the month grids
    // where the page has them.
    if (page && !page->size().isEmpty()) {
        // Template areas are given as fractions of the page, hence the check for an empty size
        // before dividing. On a page of 200 x 100, a grid at (50, 20) sized 100 x 40 becomes
        // (0.25, 0.2) sized 0.5 x 0.4.
        const QSizeF size = page->size();
        for (KXAreaAbstract* area : page->findSomeAreas(KXAreaTypeCalendarium)) {
            const QRectF rect = area->rect();
            layout.addAreaDefinition(KXTemplateAreaDefinition(
                KXAreaTypeCalendarium, QRectF(rect.x() / size.width(), rect.y() / size.height(),
                                              rect.width() / size.width(), rect.height() / size.height())));
        }
    }
    return KXConfiguredTemplate(layout);
}

void KXAreaCalendariumSchemaDialog::resizeDialogToPreferredGeometry()
{
    adjustSize();
}

void KXAreaCalendariumSchemaDialog::showEvent(QShowEvent* event)
{
    KXDialog::showEvent(event);
    // Preselects the scheme the appearance holds, so the user starts from the present look.
    const KXCalendariumColorSchema schema = KXCalendariumColorSchema::fromString(appearance().colorSchema());
    const QModelIndex source = mySchemaModel->findIndex(schema);
    const QModelIndex shown = myFilterModel->mapFromSource(source);
    // A scheme that is unknown to the model or filtered out has no row to select; the view's
    // selection then stays as it is.
    if (!source.isValid() || !shown.isValid())
        return;
    mySchemaView->setCurrentIndex(shown);
    mySchemaView->scrollTo(shown);
}

void KXAreaCalendariumSchemaDialog::currentSchemaChanged(QString theText)
{
    // The text is a scheme ID, looked up in the registry; an unknown one leaves the previous
    // choice standing.
    const KXCalendariumColorSchema schema =
        KXCalendariumColorSchemaRegistry::instance()->findSchema(KXCalendariumColorSchemaID(theText));
    if (!schema.isValid())
        return;
    // Only the colour scheme is exchanged; the other settings of the appearance carry over to the
    // caller.
    KXCalendariumAppearance chosen = myParameters.appearance();
    chosen.setColorSchema(schema.toString());
    myParameters.setAppearance(chosen);
    // Starting a running timer begins the delay anew, so stepping quickly through several schemes
    // leads to one repaint, 500 ms after the last.
    myPreviewTimer.start(PREVIEW_DELAY_MS);
}

void KXAreaCalendariumSchemaDialog::removeSelectedSchema()
{
    // The current index belongs to the filter model and is mapped to the source first. With
    // nothing selected, validity is checked below before anything is hidden.
    const KXCalendariumColorSchema schema =
        mySchemaModel->colorSchema(myFilterModel->mapToSource(mySchemaView->currentIndex()));
    // Only the user's own schemes can go; bundled ones stay.
    if (schema.isValid() && schema.isUserSchema())
        KXCalendariumColorSchemaRegistry::instance()->setVisibility(schema, KXCalendariumColorSchemaRegistry::Hidden);
    // Runs even if nothing was hidden. The chosen appearance is not changed here.
    mySchemaModel->reInit();
}
