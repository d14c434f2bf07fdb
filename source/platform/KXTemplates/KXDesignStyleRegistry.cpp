#include "KXDesignStyleRegistry.h"

#include "KXDirectoryConfig.h"

#include <QDir>

QSet<KXDesignElementID> KXDesignStyleRegistry::collectAllDesignElementIds() const
{
    QSet<KXDesignElementID> ids;
    const QFileInfoList files = QDir(KXDirectoryConfig::resource(QStringLiteral("designstyles")))
                                    .entryInfoList({QStringLiteral("*.xml")}, QDir::Files);
    for (const QFileInfo& file : files)
        ids.insert(KXDesignElementID(file.completeBaseName()));
    return ids;
}
