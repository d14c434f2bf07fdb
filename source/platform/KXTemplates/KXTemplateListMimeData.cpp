/*
 * Turns template lists into drag data and back. Only the id and the style sheet title travel, so
 * templatesIn() takes everything else from the registry when the data is read, and its line format
 * must stay in step with write().
 */
#include "KXTemplateListMimeData.h"

#include "KXTemplateRegistry.h"

#include <QMimeData>

bool KXTemplateListMimeData::containsTemplates(const QMimeData* mimeData)
{
    // Unknown ids count too, as templatesIn() keeps an id-only entry for them.
    return !templatesIn(mimeData).isEmpty();
}

KXTemplateList KXTemplateListMimeData::templatesIn(const QMimeData* mimeData)
{
    KXTemplateList templates;
    if (!mimeData || !mimeData->hasFormat(mimeType()))
        return templates;
    const QStringList ids = QString::fromUtf8(mimeData->data(mimeType())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : ids) {
        const QString id = line.section(QLatin1Char('\t'), 0, 0).trimmed();
        KXConfiguredTemplate known = KXTemplateRegistry::instance()->findTemplateByDesignElementId(KXDesignElementID(id));
        if (!known.isValid())
            known = KXConfiguredTemplate(id, QString());
        // A line without a tab gives an empty title here, which matches write() leaving the tab
        // out.
        known.setConfiguration(KXTemplateConfiguration(line.section(QLatin1Char('\t'), 1, 1)));
        templates << known;
    }
    return templates;
}

void KXTemplateListMimeData::write(const KXTemplateList& templates, QMimeData* mimeData)
{
    QStringList ids;
    for (const KXConfiguredTemplate& configured : templates) {
        const QString title = configured.configuration().cssSheetTitle();
        ids << (title.isEmpty() ? configured.id() : configured.id() + QLatin1Char('\t') + title);
    }
    mimeData->setData(mimeType(), ids.join(QLatin1Char('\n')).toUtf8());
}
