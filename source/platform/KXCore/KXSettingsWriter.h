#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

#include <condition_variable>
#include <mutex>
#include <thread>

// Writes the settings file on a thread of its own, so that the caller never
// waits for the disk. A hand-over returns at once; hand-overs that arrive
// while a write runs are joined into one, the last values winning. Each
// write puts the whole file beside the old one and then renames it over
// it: a kill at any moment leaves the old file or the new one, whole.
class KXSettingsWriter
{
public:
    using Values = QMap<QString, QVariant>;
    // Where a write stands, for the stage hook.
    enum Stage {
        // The values are taken; nothing is on the disk yet.
        Begun,
        // The new file is whole beside the old one, not yet renamed over it.
        NewFileWritten,
        // The new file has replaced the old one.
        Replaced,
    };
    using StageHook = void (*)(Stage);

    // Created on first use; at the application's end (or the process's)
    // it writes what is still waiting and ends its thread.
    static KXSettingsWriter* instance();
    ~KXSettingsWriter();
    KXSettingsWriter(const KXSettingsWriter&) = delete;
    KXSettingsWriter& operator=(const KXSettingsWriter&) = delete;

    void write(const QString& file, const Values& values);
    // Waits until every hand-over so far is in its file.
    void flush();
    // The file beside the settings file that a write fills before the
    // rename; left over only by a killed write, and never read.
    static QString newFileOf(const QString& file);
    // Called on the writing thread at each stage of every write; for tests.
    static void setStageHook(StageHook hook);

private:
    KXSettingsWriter();
    void run();
    void stop();
    bool writeWhole(const QString& file, const Values& values);

    std::mutex myMutex;
    std::condition_variable myWork;
    std::condition_variable myDone;
    QString myFile;
    Values myValues;
    quint64 myHandedOver = 0;
    quint64 myWritten = 0;
    bool myStopping = false;
    bool myEnded = false;
    // One write of the file at a time, also at the end of the process.
    std::mutex myFileMutex;
    std::thread myThread;
};
