#include "KXDetailsWidgetMaps.h"

KXDetailsWidgetMaps::KXDetailsWidgetMaps(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetMaps"));
}
