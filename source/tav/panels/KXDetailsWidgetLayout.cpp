#include "KXDetailsWidgetLayout.h"

KXDetailsWidgetLayout::KXDetailsWidgetLayout(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetLayout"));
}
