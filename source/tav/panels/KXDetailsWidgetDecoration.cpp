#include "KXDetailsWidgetDecoration.h"

KXDetailsWidgetDecoration::KXDetailsWidgetDecoration(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetDecoration"));
}
