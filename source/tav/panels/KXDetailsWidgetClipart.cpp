#include "KXDetailsWidgetClipart.h"

KXDetailsWidgetClipart::KXDetailsWidgetClipart(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetClipart"));
}
