#include "KXCrashRecoveryEntry.h"

#include "KXBackgroundJobSavePhotoFunModel.h"
#include "KXModelLoadController.h"
#include "KXModelLoader.h"
#include "KXRecoverability.h"

#include <QCoreApplication>
#include <QLocale>

KXCrashRecoveryEntry::KXCrashRecoveryEntry(const KXCrashDetectorEntry& detectorEntry, KXResponsiveWait* wait)
    : myDetectorEntry(detectorEntry), myFile(detectorEntry.autoSaveFile())
{
    const KXRecoverability recoverability = KXRecoverability::check(myFile, wait);
    myValid = recoverability.isRecoverable();
    myTimestamp = myFile.isFile() ? myFile.lastModified() : QDateTime();
    myCheckCancelled = recoverability.problem() == KXRecoverability::Cancelled;
    if (myValid) {
        myArticle = recoverability.article();
        myProjectFile = recoverability.rootAttribute(
            QString::fromLatin1(KXBackgroundJobSavePhotoFunModel::PROJECT_FILE_ATTRIBUTE));
    } else {
        myReason = recoverability.reasonForUser();
        myLogReason = recoverability.reasonForLog();
    }
}

QString KXCrashRecoveryEntry::displayName() const
{
    // A copy that cannot be read tells nothing of its project but its name.
    if (!myValid)
        return myFile.fileName();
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
