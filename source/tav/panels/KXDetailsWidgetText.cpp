#include "KXDetailsWidgetText.h"

KXDetailsWidgetText::KXDetailsWidgetText(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetText"));
}
