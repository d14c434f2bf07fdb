#include "KXDetailsWidgetSceneBook.h"

KXDetailsWidgetSceneBook::KXDetailsWidgetSceneBook(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetSceneBook"));
}
