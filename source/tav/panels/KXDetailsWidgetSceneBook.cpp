/*
 * Builds the page top down, page numbers above the template section, and wires the number widget
 * to the shared controller in both directions: the controller's signals set margin, config and
 * visibility, and the widget's edits go back to it.
 */
#include "KXDetailsWidgetSceneBook.h"

#include "KXPageNumberingController.h"
#include "KXPageNumberingWidget.h"
#include "KXPhotoFunController.h"

#include <QVBoxLayout>

KXDetailsWidgetSceneBook::KXDetailsWidgetSceneBook(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addPageNumbering();
    addFindTemplate();
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetSceneBook"));
}

void KXDetailsWidgetSceneBook::addPageNumbering()
{
    myPageNumbering = new KXPageNumberingWidget(this);
    layout()->addWidget(myPageNumbering);
    KXPageNumberingController* controller = KXPhotoFunController::instance()->pageNumberingController();
    // These connections carry only what is emitted from here on; the controller's present state is
    // not fetched.
    connect(controller, &KXPageNumberingController::pageNumberingBoundsChanged, myPageNumbering,
            &KXPageNumberingWidget::setMinimumMargin);
    connect(controller, &KXPageNumberingController::pageNumberingConfigChanged, myPageNumbering,
            &KXPageNumberingWidget::setConfig);
    connect(myPageNumbering, &KXPageNumberingWidget::configChanged, controller,
            &KXPageNumberingController::changePageNumbering);
    // Products without page numbers show the page without the group.
    connect(controller, &KXPageNumberingController::pageNumberingAllowed, myPageNumbering,
            &KXPageNumberingWidget::setVisible);
}
