/*
 * Stacks the page's sections top down, the template section first.
 */
#include "KXDetailsWidgetScene.h"

KXDetailsWidgetScene::KXDetailsWidgetScene(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addFindTemplate();
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetScene"));
}
