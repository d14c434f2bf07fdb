#include "KXTemplateController.h"

KXTemplateController::KXTemplateController(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("templateController"));
}

void KXTemplateController::setTemplateToFirstPage(KXModel* model, const KXConfiguredTemplate& configured, int)
{
    emit templateSetToFirstPage(model, configured);
}

void KXTemplateController::addTemplatesToAllPages(const KXTemplateList& templates)
{
    emit templatesAddedToAllPages(templates);
}

KXConfiguredTemplate KXTemplateController::findUsedThemeTemplate() const
{
    return KXConfiguredTemplate();
}

void KXTemplateController::showTemplate(bool firstPage, int templateLayerType)
{
    emit templateShown(firstPage, templateLayerType);
}
