#pragma once

#include "KXArticle.h"
#include "KXCrashDetectorEntry.h"

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QString>

class KXResponsiveWait;

// One project that a crashed run left in its safe region.
class KXCrashRecoveryEntry
{
public:
    KXCrashRecoveryEntry() = default;
    // Asks the project loader whether the region's auto-save copy can be
    // restored, and reads the article and the time of the saved state.
    // With a wait the copy is read while the window keeps answering.
    explicit KXCrashRecoveryEntry(const KXCrashDetectorEntry& detectorEntry, KXResponsiveWait* wait = nullptr);
    virtual ~KXCrashRecoveryEntry() = default;

    // The absolute path of the auto-save copy: the entry's key.
    QString id() const { return myFile.absoluteFilePath(); }
    QString description() const { return myArticle.name(); }
    // The project file the auto-save copy was made from; empty for a
    // product that was never saved.
    QString projectFile() const { return myProjectFile; }
    // What the dialog offers: the project's file name with the product, so
    // that two projects of one product can be told apart.
    QString displayName() const;
    QString describeTimestamp() const;
    QString filenameHint() const { return myFile.fileName(); }
    QString dir() const { return myFile.absolutePath(); }
    QFileInfo fileInfo() const { return myFile; }
    KXCrashDetectorEntry crashDetectorEntry() const { return myDetectorEntry; }
    bool isValid() const { return myValid; }
    // Whether the region holds a copy (valid or not): one that cannot be
    // restored is kept, never deleted unasked.
    bool hasCopy() const { return myFile.isFile(); }
    // Why an invalid entry cannot be restored: in German for the user, and
    // for the log.
    QString reasonForUser() const { return myReason; }
    QString reasonForLog() const { return myLogReason; }
    // Whether its check was given up (it is looked at again next time).
    bool wasCheckCancelled() const { return myCheckCancelled; }

    bool operator==(const KXCrashRecoveryEntry& other) const { return myFile == other.myFile; }
    bool operator!=(const KXCrashRecoveryEntry& other) const { return !(*this == other); }

private:
    bool myValid = false;
    KXCrashDetectorEntry myDetectorEntry;
    QFileInfo myFile;
    QString myProjectFile;
    KXArticle myArticle;
    QDateTime myTimestamp;
    QString myReason;
    QString myLogReason;
    bool myCheckCancelled = false;
};

using KXCrashRecoveryEntryList = QList<KXCrashRecoveryEntry>;
