/*
 * A folding tool bar filled once, at construction, with the find-template actions registered for
 * the given jig types.
 */
#include "KXFindTemplateWidget.h"

#include "KXActionRegistryFindTemplate.h"
#include "KXScene.h"

KXFindTemplateWidget::KXFindTemplateWidget(const QList<KXJigType>& theJigTypes, QWidget* parent)
    : KXColumnFoldingToolBar(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    addActions(KXActionRegistryFindTemplate::instance()->actions(theJigTypes));
}
