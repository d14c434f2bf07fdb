#include "KXDetailsWidgetScene.h"

KXDetailsWidgetScene::KXDetailsWidgetScene(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetScene"));
}
