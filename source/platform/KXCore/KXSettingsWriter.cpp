/*
 * Writes the settings to disk on a thread of its own. write() leaves the latest values under the
 * mutex and raises a counter; run() copies them, writes without the mutex held and then records
 * the counter it reached, which flush() waits for. The new content goes to a file beside the old
 * one and takes its place by a rename, so a write that fails before that leaves the old file
 * whole.
 */
#include "KXSettingsWriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
std::atomic<KXSettingsWriter::StageHook>& stageHook()
{
    static std::atomic<KXSettingsWriter::StageHook> hook{nullptr};
    return hook;
}

void reach(KXSettingsWriter::Stage stage)
{
    // Loaded once into a local, so a hook reset by another thread cannot turn null between the
    // test and the call.
    if (const KXSettingsWriter::StageHook hook = stageHook().load())
        hook(stage);
}

// The file or folder reaches the disk: a power cut after the rename must
// leave neither an empty settings file nor the old name's entry.
bool flushToDisk(const QString& path)
{
    // Reading access is enough for fsync, and a folder cannot be opened for writing.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool flushed = ::fsync(handle) == 0;
    ::close(handle);
    return flushed;
}
}

KXSettingsWriter::KXSettingsWriter() : myThread([this] { run(); }) {}

KXSettingsWriter::~KXSettingsWriter()
{
    stop();
}

KXSettingsWriter* KXSettingsWriter::instance()
{
    static KXSettingsWriter writer;
    return &writer;
}

void KXSettingsWriter::write(const QString& file, const Values& values)
{
    std::unique_lock<std::mutex> lock(myMutex);
    if (myStopping) {
        // The process ends: no thread is left to wait for.
        lock.unlock();
        writeWhole(file, values);
        return;
    }
    // Values still waiting are replaced, not queued: three calls during the first write raise the
    // counter from 1 to 4, and run() then writes once and sets myWritten to 4.
    myFile = file;
    myValues = values;
    ++myHandedOver;
    myWork.notify_one();
}

void KXSettingsWriter::flush()
{
    std::unique_lock<std::mutex> lock(myMutex);
    // Fixed at entry, so changes handed over later do not prolong the wait.
    const quint64 target = myHandedOver;
    myDone.wait(lock, [this, target] { return myWritten >= target || myEnded; });
}

QString KXSettingsWriter::newFileOf(const QString& file)
{
    return file + QStringLiteral(".new");
}

void KXSettingsWriter::setStageHook(StageHook hook)
{
    stageHook().store(hook);
}

void KXSettingsWriter::stop()
{
    {
        std::lock_guard<std::mutex> lock(myMutex);
        if (myStopping)
            return;
        myStopping = true;
        myWork.notify_one();
    }
    // What is still waiting is written before the thread ends.
    if (myThread.joinable())
        myThread.join();
    std::lock_guard<std::mutex> lock(myMutex);
    myEnded = true;
    myDone.notify_all();
}

void KXSettingsWriter::run()
{
    std::unique_lock<std::mutex> lock(myMutex);
    for (;;) {
        myWork.wait(lock, [this] { return myStopping || myWritten < myHandedOver; });
        if (myWritten >= myHandedOver)
            return;
        const quint64 taken = myHandedOver;
        // Copied under the mutex, so that write() can put newer values in place while the disk is
        // busy.
        const QString file = myFile;
        const Values values = myValues;
        lock.unlock();
        writeWhole(file, values);
        lock.lock();
        // Set whether or not the write succeeded, so a failed one does not keep flush() waiting.
        myWritten = taken;
        myDone.notify_all();
    }
}

bool KXSettingsWriter::writeWhole(const QString& file, const Values& values)
{
    // Once stopping has begun, write() runs this on its caller's thread while run() may still be
    // in it; both would use the same ".new" file.
    std::lock_guard<std::mutex> one(myFileMutex);
    reach(Begun);
    const QString fresh = newFileOf(file);
    QDir().mkpath(QFileInfo(file).absolutePath());
    // A file left by a killed write holds nothing of these values.
    QFile::remove(fresh);
    // Without any key an empty file is made directly, so the rename still has something to put in
    // the old file's place.
    if (values.isEmpty()) {
        QFile empty(fresh);
        if (!empty.open(QIODevice::WriteOnly))
            return false;
    } else {
        QSettings out(fresh, QSettings::IniFormat);
        out.clear();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            out.setValue(it.key(), it.value());
        // Forces the writing now; left to the destructor, an error would come too late for the
        // status check.
        out.sync();
        if (out.status() != QSettings::NoError) {
            qWarning() << "The settings file cannot be written:" << fresh;
            return false;
        }
    }
    if (!flushToDisk(fresh)) {
        qWarning() << "The settings file cannot be written:" << fresh;
        return false;
    }
    reach(NewFileWritten);
    // std::rename replaces an existing file in one step, whereas QFile::rename refuses when the
    // target exists.
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(file).constData()) != 0) {
        qWarning() << "The settings file cannot be replaced:" << file;
        return false;
    }
    // The new file is already in place, so the result for the folder does not change the outcome.
    flushToDisk(QFileInfo(file).absolutePath());
    reach(Replaced);
    return true;
}
