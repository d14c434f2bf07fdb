#include "KXFindTemplateWidget.h"

KXFindTemplateWidget::KXFindTemplateWidget(const QList<int>& jigTypes, QWidget* parent)
    : QToolBar(parent), myJigTypes(jigTypes)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}
