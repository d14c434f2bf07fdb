/*
 * Works out each path anew on every call, so a changed environment variable takes effect at once.
 * Most writable folders are created while their path is being built, and the other paths are only
 * put together. The one piece of shared state is the switch that decides whether writable
 * resources go to the data folder.
 */
#include "KXDirectoryConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <atomic>

namespace {
std::atomic<bool> theUseWriteableResourceDir{true};

QString ensured(const QString& path)
{
    // A failed mkpath is not reported: the path is returned all the same, and unwritableFolder()
    // is the way to find out.
    QDir().mkpath(path);
    return path;
}
}

QString KXDirectoryConfig::dataHome()
{
    const QString fromEnvironment = qEnvironmentVariable("TAV_DATA_HOME");
    if (!fromEnvironment.isEmpty())
        return ensured(QDir(fromEnvironment).absolutePath());
    return ensured(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tav"));
}

QString KXDirectoryConfig::logDirectory()
{
    return ensured(dataHome() + QStringLiteral("/log"));
}

QString KXDirectoryConfig::temporaryDirectory()
{
    return ensured(dataHome() + QStringLiteral("/tmp"));
}

QString KXDirectoryConfig::shopCartPath()
{
    // Unlike the log and temporary folders, this subfolder is not created here.
    return dataHome() + QStringLiteral("/shopcart");
}

QString KXDirectoryConfig::fotoOrderPath()
{
    return dataHome() + QStringLiteral("/fotoorder");
}

QString KXDirectoryConfig::resourceDirectory()
{
    const QString fromEnvironment = qEnvironmentVariable("TAV_RESOURCE_DIR");
    // The override is taken as it is, without the check for an existing folder that the candidates
    // below go through.
    if (!fromEnvironment.isEmpty())
        return QDir(fromEnvironment).absolutePath();
    QStringList candidates;
    // applicationDirPath() needs an application object; before there is one, only the source
    // tree's folder is tried.
    if (QCoreApplication::instance()) {
        const QString appDir = QCoreApplication::applicationDirPath();
        candidates << appDir + QStringLiteral("/data") << appDir + QStringLiteral("/../data")
                   << appDir + QStringLiteral("/../share/tav/data");
    }
    candidates << QStringLiteral(KX_SOURCE_DATA_DIR);
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return QDir(candidate).absolutePath();
    }
    return QStringLiteral(KX_SOURCE_DATA_DIR);
}

QString KXDirectoryConfig::resource(const QString& name, bool writable)
{
    // With the switch on, a writable "a.xml" becomes "<data folder>/resources/a.xml". With it off,
    // even a writable request gets the bundled path.
    if (writable && useWriteableResourceDir())
        return ensured(dataHome() + QStringLiteral("/resources")) + QLatin1Char('/') + name;
    return resourceDirectory() + QLatin1Char('/') + name;
}

QString KXDirectoryConfig::photoFunCategorieFile(const QString& name, bool writable)
{
    // Here writable alone decides; the switch for writable resources is not asked.
    if (writable)
        return ensured(dataHome() + QStringLiteral("/categories")) + QLatin1Char('/') + name;
    return resource(QStringLiteral("categories/") + name);
}

void KXDirectoryConfig::setUseWriteableResourceDir(bool use)
{
    theUseWriteableResourceDir = use;
}

bool KXDirectoryConfig::useWriteableResourceDir()
{
    return theUseWriteableResourceDir;
}

QString KXDirectoryConfig::unwritableFolder(QString* reason)
{
    // The data folder is tried first, so it is the one named when both refuse. The probe file is
    // deleted when it goes out of scope.
    for (const QString& folder : {dataHome(), temporaryDirectory()}) {
        QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("write-probe-XXXXXX")));
        if (!probe.open()) {
            if (reason)
                *reason = probe.errorString();
            return folder;
        }
    }
    return QString();
}
