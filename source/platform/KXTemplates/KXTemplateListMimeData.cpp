#include "KXTemplateListMimeData.h"

#include <QMimeData>

bool KXTemplateListMimeData::containsTemplates(const QMimeData* mimeData)
{
    return !templatesIn(mimeData).isEmpty();
}

KXTemplateList KXTemplateListMimeData::templatesIn(const QMimeData* mimeData)
{
    KXTemplateList templates;
    if (!mimeData || !mimeData->hasFormat(mimeType()))
        return templates;
    const QStringList ids = QString::fromUtf8(mimeData->data(mimeType())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : ids)
        templates << KXConfiguredTemplate(id.trimmed(), QString());
    return templates;
}

void KXTemplateListMimeData::write(const KXTemplateList& templates, QMimeData* mimeData)
{
    QStringList ids;
    for (const KXConfiguredTemplate& configured : templates)
        ids << configured.id();
    mimeData->setData(mimeType(), ids.join(QLatin1Char('\n')).toUtf8());
}
