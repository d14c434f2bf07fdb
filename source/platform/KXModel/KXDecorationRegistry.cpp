#include "KXDecorationRegistry.h"

#include <QMimeData>

void KXDecorationRegistry::add(KXAbstractDecoration* decoration)
{
    if (decoration)
        myDecorations.insert(decoration->designElementID().toString(), std::shared_ptr<KXAbstractDecoration>(decoration));
}

KXAbstractDecoration* KXDecorationRegistry::find(const KXDesignElementID& id) const
{
    const auto found = myDecorations.find(id.toString());
    return found == myDecorations.end() ? nullptr : found->get();
}

KXDecorationClipart* KXDecorationRegistry::clipart(const KXDesignElementID& id) const
{
    return dynamic_cast<KXDecorationClipart*>(find(id));
}

KXDecorationMask* KXDecorationRegistry::mask(const KXDesignElementID& id) const
{
    return dynamic_cast<KXDecorationMask*>(find(id));
}

QList<KXDesignElementID> KXDecorationRegistry::readIds(const QMimeData* mimeData)
{
    QList<KXDesignElementID> ids;
    if (!mimeData || !mimeData->hasFormat(mimeType()))
        return ids;
    const QStringList lines = QString::fromUtf8(mimeData->data(mimeType())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
        ids << KXDesignElementID(line.trimmed());
    return ids;
}

void KXDecorationRegistry::writeIds(const QList<KXDesignElementID>& ids, QMimeData* mimeData)
{
    QStringList lines;
    for (const KXDesignElementID& id : ids)
        lines << id.toString();
    mimeData->setData(mimeType(), lines.join(QLatin1Char('\n')).toUtf8());
}

QList<KXDecorationClipart*> KXDecorationRegistry::findCliparts(const QMimeData* mimeData) const
{
    QList<KXDecorationClipart*> result;
    for (const KXDesignElementID& id : readIds(mimeData)) {
        if (KXDecorationClipart* found = clipart(id))
            result << found;
    }
    return result;
}

KXDecorationMask* KXDecorationRegistry::findMask(const QMimeData* mimeData) const
{
    for (const KXDesignElementID& id : readIds(mimeData)) {
        if (KXDecorationMask* found = mask(id))
            return found;
    }
    return nullptr;
}
