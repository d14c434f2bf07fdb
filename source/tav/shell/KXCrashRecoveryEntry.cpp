#include "KXCrashRecoveryEntry.h"

#include "KXBackgroundJobSavePhotoFunModel.h"
#include "KXModelLoadController.h"
#include "KXModelLoader.h"

#include <QCoreApplication>
#include <QLocale>

KXCrashRecoveryEntry::KXCrashRecoveryEntry(const KXCrashDetectorEntry& detectorEntry)
    : myDetectorEntry(detectorEntry), myFile(detectorEntry.autoSaveFile())
{
    myValid = KXModelLoader::checkRecoverability(myFile, myArticle, myTimestamp);
    if (myValid)
        myProjectFile = KXModelLoadController::parseVbkFile(myFile).attribute(
            QString::fromLatin1(KXBackgroundJobSavePhotoFunModel::PROJECT_FILE_ATTRIBUTE));
}

QString KXCrashRecoveryEntry::displayName() const
{
    const QFileInfo project(myProjectFile);
    // A bundle's project file is always "data.vbk": its folder names it.
    const QFileInfo named = project.absolutePath().endsWith(QLatin1String(".xvbk"))
        ? QFileInfo(project.absolutePath()) : project;
    const QString file = myProjectFile.isEmpty()
        ? QCoreApplication::translate("KXCrashRecoveryEntry", "Nicht gespeichertes Projekt")
        : named.fileName();
    if (myArticle.name().isEmpty())
        return file;
    return QStringLiteral("%1 (%2)").arg(file, myArticle.name());
}

QString KXCrashRecoveryEntry::describeTimestamp() const
{
    // German like the rest of the dialog, whatever the system's locale, and
    // in the user's time, not in the time zone the file system reports.
    const QLocale german(QLocale::German, QLocale::Germany);
    return QStringLiteral("(%1)").arg(german.toString(myTimestamp.toLocalTime(), QLocale::LongFormat));
}
