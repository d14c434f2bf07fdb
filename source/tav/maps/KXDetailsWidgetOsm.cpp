#include "KXDetailsWidgetOsm.h"

KXDetailsWidgetOsm::KXDetailsWidgetOsm(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetOsm"));
}
