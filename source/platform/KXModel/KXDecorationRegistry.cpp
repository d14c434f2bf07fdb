#include "KXDecorationRegistry.h"

#include "KXDirectoryConfig.h"

#include <QDir>
#include <QImageReader>
#include <QMimeData>
#include <algorithm>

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

void KXDecorationRegistry::init()
{
    const QDir folder(KXDirectoryConfig::resource(QStringLiteral("cliparts")));
    const QStringList files = folder.entryList({QStringLiteral("*.svg"), QStringLiteral("*.png")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const KXDesignElementID id(QFileInfo(name).completeBaseName());
        if (myDecorations.contains(id.toString()))
            continue;
        const QString path = folder.filePath(name);
        const QSize size = QImageReader(path).size();
        const qreal ratio = size.isValid() && size.width() > 0 ? qreal(size.height()) / size.width() : 1.0;
        add(new KXDecorationClipart(id, ratio));
        myImageFiles.insert(id.toString(), path);
        myReadIds << id;
    }
}

QList<KXDesignElementID> KXDecorationRegistry::consumeReadDecorations()
{
    QList<KXDesignElementID> read;
    read.swap(myReadIds);
    return read;
}

QList<KXDecorationClipart*> KXDecorationRegistry::cliparts() const
{
    QStringList ids = myDecorations.keys();
    std::sort(ids.begin(), ids.end());
    QList<KXDecorationClipart*> result;
    for (const QString& id : ids) {
        if (auto* found = dynamic_cast<KXDecorationClipart*>(myDecorations.value(id).get()))
            result << found;
    }
    return result;
}

QString KXDecorationRegistry::imageFile(const KXDesignElementID& id) const
{
    return myImageFiles.value(id.toString());
}
