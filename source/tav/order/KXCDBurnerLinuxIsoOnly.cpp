#include "KXCDBurnerLinuxIsoOnly.h"

#include <QProcess>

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
    for (const QString& candidate : candidates) {
        QProcess which;
        which.start(QStringLiteral("which"), {candidate});
        if (which.waitForFinished(5000) && which.exitStatus() == QProcess::NormalExit && which.exitCode() == 0)
            return QString::fromLocal8Bit(which.readAllStandardOutput()).trimmed();
    }
    return QString();
}
