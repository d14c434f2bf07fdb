#include "KXDetailsWidgetFoto.h"

KXDetailsWidgetFoto::KXDetailsWidgetFoto(QWidget* parent) : KXDetailsWidgetAbstract(parent)
{
    addStretch();
    setObjectName(QStringLiteral("detailsWidgetFoto"));
}
