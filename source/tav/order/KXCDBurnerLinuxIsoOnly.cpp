#include "KXCDBurnerLinuxIsoOnly.h"

#include <QStandardPaths>

// The ISO writer of this process, registered before main runs.
static KXCDBurnerLinuxIsoOnly theIsoWriter(true);

KXCDBurnerLinuxIsoOnly::KXCDBurnerLinuxIsoOnly(bool registerWhenFound)
    : myTool(findTool({QStringLiteral("genisoimage"), QStringLiteral("mkisofs")}))
{
    if (!myTool.isEmpty() && registerWhenFound)
        add(this);
}

KXCDBurnerLinuxIsoOnly::~KXCDBurnerLinuxIsoOnly()
{
    remove(this);
}

QString KXCDBurnerLinuxIsoOnly::findTool(const QStringList& candidates)
{
    // Looked up in PATH in this process: every program start passes here.
    for (const QString& candidate : candidates) {
        const QString path = QStandardPaths::findExecutable(candidate);
        if (!path.isEmpty())
            return path;
    }
    return QString();
}
