#include "KXDetailsWidgetSceneCalendar.h"

KXDetailsWidgetSceneCalendar::KXDetailsWidgetSceneCalendar(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetSceneCalendar"));
}
