#include "KXDetailsWidgetCalendarium.h"

KXDetailsWidgetCalendarium::KXDetailsWidgetCalendarium(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetCalendarium"));
}
