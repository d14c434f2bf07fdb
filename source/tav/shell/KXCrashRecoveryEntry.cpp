#include "KXCrashRecoveryEntry.h"

#include "KXModelLoader.h"

#include <QLocale>

KXCrashRecoveryEntry::KXCrashRecoveryEntry(const KXCrashDetectorEntry& detectorEntry)
    : myDetectorEntry(detectorEntry), myFile(detectorEntry.autoSaveFile())
{
    myValid = KXModelLoader::checkRecoverability(myFile, myArticle, myTimestamp);
}

QString KXCrashRecoveryEntry::describeTimestamp() const
{
    // German like the rest of the dialog, whatever the system's locale, and
    // in the user's time, not in the time zone the file system reports.
    const QLocale german(QLocale::German, QLocale::Germany);
    return QStringLiteral("(%1)").arg(german.toString(myTimestamp.toLocalTime(), QLocale::LongFormat));
}
