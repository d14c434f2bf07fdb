/*
 * Assembles the preview dialog and wires it to its controller. The controller's signals bring the
 * page to the canvas, the numbers to the two labels and the close request to the dialog, while
 * canvas and button bar exchange the zoom directly. Nothing is shown at first: the caller has to
 * announce a page once the dialog is built.
 */
#include "KXPhotoFunPreviewFactory.h"

#include "KXActionRegistry.h"
#include "KXGraphicsPagesView.h"
#include "KXNavBar.h"
#include "KXPhotoFunPreviewController.h"

#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
const int PAGE_LABEL_WIDTH = 100;
// What the preview draws: the pages as they print, without the editor's marks.
const int PREVIEW_RENDER_RULES = 1132474754;
// First, previous, close, next and last double page.
const int NAVIGATION_ACTIONS[] = {123, 34, 372, 33, 124};

QLabel* pageLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    // The fixed width keeps the row from shifting when a number grows or its text becomes empty.
    label->setFixedWidth(PAGE_LABEL_WIDTH);
    return label;
}
}

QDialog* KXPhotoFunPreviewFactory::createDialog(QWidget* parent, KXPhotoFunPreviewController* controller)
{
    auto* dialog = new QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog->setObjectName(QStringLiteral("previewDialog"));
    dialog->setProperty("cssstyle", QStringLiteral("previewDialogBackground"));
    dialog->setMinimumSize(800, 600);
    auto* layout = new QVBoxLayout(dialog);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    KXGraphicsPagesView* area = createPreviewArea(dialog, controller);
    layout->addWidget(area);

    // Created without a parent; addLayout hands it to the dialog's layout, which then owns it.
    auto* row = new QHBoxLayout();
    layout->addLayout(row);
    QLabel* left = pageLabel(dialog, QStringLiteral("PreviewCurrentLeftPageLabel"));
    QLabel* right = pageLabel(dialog, QStringLiteral("PreviewCurrentRightPageLabel"));
    auto* bar = new KXNavBar(dialog, KXNavBar::buttonsZoomOnly());
    // Four equal stretches and two labels of the same width keep the bar in the middle of the
    // dialog.
    row->addStretch(1);
    row->addWidget(left);
    row->addStretch(1);
    row->addWidget(bar);
    row->addStretch(1);
    row->addWidget(right);
    row->addStretch(1);

    bar->configureZoom(KXIntRange(50, 500), 95, 5);
    // Linked in both directions, so a zoom made on the canvas also reaches the bar.
    QObject::connect(bar, &KXNavBar::zoomChanged, area, &KXGraphicsPagesView::setZoomFactor);
    QObject::connect(area, &KXGraphicsPagesView::zoomChanged, bar, &KXNavBar::setZoom);
    for (int type : NAVIGATION_ACTIONS) {
        // A type without a declared action is skipped; the bar then simply has one button less.
        if (QAction* action = KXActionRegistry::instance()->declaredAction(type))
            bar->addAction(action);
    }

    // The controller outlives the dialog, but Qt drops these connections together with the labels,
    // so reopening the preview does not pile them up.
    QObject::connect(controller, &KXPhotoFunPreviewController::leftPageNumberChanged, left, &QLabel::setText);
    QObject::connect(controller, &KXPhotoFunPreviewController::rightPageNumberChanged, right, &QLabel::setText);
    QObject::connect(controller, &KXPhotoFunPreviewController::closePreview, dialog, &QWidget::close);
    return dialog;
}

KXGraphicsPagesView* KXPhotoFunPreviewFactory::createPreviewArea(QWidget* parent,
                                                                 KXPhotoFunPreviewController* controller)
{
    auto* area = new KXGraphicsPagesView(parent);
    area->setObjectName(QStringLiteral("previewArea"));
    area->setRenderRules(PREVIEW_RENDER_RULES);
    area->setInteractive(false);
    area->setZoomFactor(100);
    area->setPreviewMode();
    // The page is not set here; it arrives with the first bundleChanged after this connection.
    QObject::connect(controller, &KXPhotoFunPreviewController::bundleChanged, area,
                     &KXGraphicsPagesView::setPageBundle);
    return area;
}
