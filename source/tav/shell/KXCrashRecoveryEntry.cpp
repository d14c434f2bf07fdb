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
    return QStringLiteral("(%1)").arg(QLocale::system().toString(myTimestamp, QLocale::LongFormat));
}
