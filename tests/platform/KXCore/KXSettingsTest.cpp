/*
 * Checks that settings survive in their file, that the file is written no more often than needed,
 * and that a slow disk or a kill does no harm. The tests share one store and one file in the
 * process, so they compare differences in the write count and remove what they wrote. Values are
 * set through KXSettings, gathered by KXSettingsBatch and written by KXSettingsWriter on a thread
 * of its own, so a flush has to come before the file is read. The tests of exit and kill run the
 * write in a child process and look at the file from the parent.
 */
#include "KXConfigItem.h"
#include "KXGeneralSettings.h"
#include "KXInstallationSettings.h"
#include "KXSettings.h"
#include "KXSettingsBatch.h"
#include "KXSettingsWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <unistd.h>

TEST(KXSettings, ValuesPersistInTheSettingsFileOfTheDataFolder)
{
    KXSettings settings(QStringLiteral("Test"));
    settings.writeEntry(QStringLiteral("answer"), 42, true);
    // The store is reopened so that the 42 has to come from the file and not from what was held in
    // memory.
    KXSettings::reopenStore();
    EXPECT_EQ(KXSettings(QStringLiteral("Test")).readNumEntry(QStringLiteral("answer")), 42);
    EXPECT_TRUE(KXSettings::storeFile().startsWith(qEnvironmentVariable("TAV_DATA_HOME")));
    EXPECT_TRUE(QFile::exists(KXSettings::storeFile()));
    settings.deleteEntry(QStringLiteral("answer"));
    EXPECT_FALSE(settings.doesEntryExist(QStringLiteral("answer")));
}

// A setting set again as it is (the editor sets some at every selection)
// does not write the file again; a changed one does.
TEST(KXSettings, AValueSetAgainAsItIsLeavesTheFileAlone)
{
    KXSettings settings(QStringLiteral("Test"));
    settings.writeEntry(QStringLiteral("autoLayout"), true, true);
    int writes = KXSettings::fileWrites();
    settings.writeEntry(QStringLiteral("autoLayout"), true, true);
    // The same value through another object, this time without asking for a write; the sync after
    // it must find nothing to do either.
    KXSettings(QStringLiteral("Test")).writeEntry(QStringLiteral("autoLayout"), true);
    KXSettings::syncSettings();
    EXPECT_EQ(KXSettings::fileWrites(), writes);

    settings.writeEntry(QStringLiteral("autoLayout"), false, true);
    // Compared without a flush, so the count has to have risen by the time writeEntry returns.
    EXPECT_EQ(KXSettings::fileWrites(), writes + 1);
    KXSettings::reopenStore();
    EXPECT_FALSE(settings.value(QStringLiteral("autoLayout")).toBool());
    // Read back from the file, the same value in another type is the same.
    writes = KXSettings::fileWrites();
    // An INI file keeps a bool as the text "false"; a comparison that minds the type would take
    // this for a change and write again.
    settings.writeEntry(QStringLiteral("autoLayout"), false, true);
    EXPECT_EQ(KXSettings::fileWrites(), writes);
    settings.deleteEntry(QStringLiteral("autoLayout"));
}

TEST(KXConfigItem, LoadsStoredValueAndFallsBackToDefault)
{
    KXSettings settings(QStringLiteral("Items"));
    KXConfigItem<int> item(QStringLiteral("count"), 3);
    item.load(settings);
    EXPECT_EQ(item.value(), 3);
    item.setValue(9);
    item.save(settings);
    // Has the same default of 3, so the 9 can only come from the settings.
    KXConfigItem<int> again(QStringLiteral("count"), 3);
    again.load(settings);
    EXPECT_EQ(again.value(), 9);
}

TEST(KXGeneralSettings, ClearAllSettingsForgetsEverythingButWhatIsSavedAfterwards)
{
    KXInstallationSettings* installation = KXInstallationSettings::instance();
    const QDateTime installed = installation->dateOfInstallation();
    KXGeneralSettings* general = KXGeneralSettings::instance();
    // Makes sure the counter has something to lose, so that the 0 below is due to the clearing.
    general->incrementStartUpCounter();
    KXSettings other(QStringLiteral("Other"));
    other.writeEntry(QStringLiteral("key"), 1, true);

    general->clearAllSettings();
    EXPECT_EQ(general->startUpCounter(), 0);
    EXPECT_FALSE(other.doesEntryExist(QStringLiteral("key")));

    // The installation object still holds its date after the clearing. Saving puts it into the
    // emptied store; reopening and loading then show that it really came from the file.
    installation->saveSettings();
    KXSettings::reopenStore();
    installation->loadSettings();
    EXPECT_EQ(installation->dateOfInstallation(), installed);
}

namespace {
// A start's kind of writes: several entries each asking for the file, and
// a group's explicit sync.
void writeStartDefaults()
{
    // Asks for the file at least five times: for the three rules, at the sync and for the version.
    // The start counter does not ask itself and relies on the sync or a later write.
    KXSettings rules(QStringLiteral("BugFix"));
    for (int rule : {8010, 8612, 12131})
        rules.writeEntry(QStringLiteral("rule_%1_applied").arg(rule), true, true);
    KXSettings general(QStringLiteral("General"));
    general.writeEntry(QStringLiteral("startUpCounter"), 1);
    KXSettings::syncSettings();
    general.deleteEntry(QStringLiteral("shutdownCounter"));
    rules.writeEntry(QStringLiteral("highest_version_seen"), 70300, true);
}

QByteArray fileContent()
{
    KXSettings::flushSettings();
    QFile file(KXSettings::storeFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

TEST(KXSettingsBatch, WritesTheFileOnceAtItsEndWithTheSameContentAsEntryByEntry)
{
    // Both runs start from an empty store. Otherwise the second would set values that are already
    // there, which writes nothing, and the two files could not be compared byte by byte.
    KXSettings::clearStore();
    int writes = KXSettings::fileWrites();
    writeStartDefaults();
    EXPECT_GT(KXSettings::fileWrites() - writes, 1);
    const QByteArray entryByEntry = fileContent();

    KXSettings::clearStore();
    writes = KXSettings::fileWrites();
    {
        KXSettingsBatch outer;
        {
            // The end of an inner batch must not write while the outer one is open, not even after
            // the explicit sync in writeStartDefaults.
            KXSettingsBatch inner;
            writeStartDefaults();
        }
        EXPECT_EQ(KXSettings::fileWrites(), writes);
        // Inside the batch a value is read back although the file does not have it yet.
        EXPECT_TRUE(KXSettings(QStringLiteral("BugFix")).value(QStringLiteral("rule_8010_applied")).toBool());
    }
    EXPECT_EQ(KXSettings::fileWrites() - writes, 1);
    EXPECT_EQ(fileContent(), entryByEntry);
    EXPECT_TRUE(entryByEntry.contains("rule_8612_applied=true"));
    KXSettings::clearStore();
}

TEST(KXSettingsBatch, WithoutAnAskedWriteWritesNothing)
{
    // Changes left by earlier tests are written first, so that they do not count as writes of this
    // batch.
    KXSettings::syncSettings();
    const int writes = KXSettings::fileWrites();
    {
        KXSettingsBatch batch;
        KXSettings(QStringLiteral("Test")).value(QStringLiteral("answer"));
    }
    EXPECT_EQ(KXSettings::fileWrites(), writes);
}

namespace {
// The writer's thread waits at its first stage until let go, so that a
// test sees what a caller gets while the disk is slow.
struct HeldWriter
{
    // The hook is a plain function that carries no object, so what it shares with the test lives
    // in statics. The mutex guards the flag and the thread id while the writer may be running.
    static std::mutex& mutex()
    {
        static std::mutex held;
        return held;
    }
    static std::condition_variable& released()
    {
        static std::condition_variable condition;
        return condition;
    }
    static bool& holding()
    {
        static bool value = false;
        return value;
    }
    static std::thread::id& writingThread()
    {
        static std::thread::id id;
        return id;
    }
    static std::thread::id& testThread()
    {
        static std::thread::id id;
        return id;
    }
    // Runs on the thread that writes. Only the first stage waits, before anything has reached the
    // file; the later stages pass through.
    static void hold(KXSettingsWriter::Stage stage)
    {
        if (stage != KXSettingsWriter::Begun)
            return;
        std::unique_lock<std::mutex> lock(mutex());
        writingThread() = std::this_thread::get_id();
        // A write on the test's own thread would wait for itself.
        if (writingThread() != testThread())
            released().wait(lock, [] { return !holding(); });
    }
    HeldWriter()
    {
        // Earlier writes are finished before the hook is set, so that the write held is one the
        // test itself starts. The flag is set before the hook, or the first write could slip
        // through.
        KXSettings::flushSettings();
        testThread() = std::this_thread::get_id();
        holding() = true;
        KXSettingsWriter::setStageHook(hold);
    }
    ~HeldWriter()
    {
        // Lets a waiting writer go even if the test ended early; a second release does no harm.
        release();
        KXSettingsWriter::setStageHook(nullptr);
    }
    void release()
    {
        {
            // Changed under the lock, so that the writer cannot miss the wake-up between testing
            // the flag and falling asleep.
            std::lock_guard<std::mutex> lock(mutex());
            holding() = false;
        }
        released().notify_all();
    }
};

QVariant valueInFile(const QString& key)
{
    // Reads the file with a QSettings of its own, past the store, whose values may be newer than
    // the file.
    return QSettings(KXSettings::storeFile(), QSettings::IniFormat).value(key);
}
}

// A setting asked to be written returns while the disk is still busy, is
// read back at once, and reaches the file on a thread of its own when the
// store is flushed.
TEST(KXSettingsWriter, ASetValueIsReadBackAtOnceAndReachesTheFileBesideTheCaller)
{
    KXSettings settings(QStringLiteral("Test"));
    settings.writeEntry(QStringLiteral("colour"), QStringLiteral("blau"), true);
    {
        HeldWriter held;
        settings.writeEntry(QStringLiteral("colour"), QStringLiteral("rot"), true);
        // Must return although the writer is held. If it waited for the disk the test would hang
        // here, as the release comes only later.
        KXSettings::syncSettings();
        EXPECT_EQ(settings.value(QStringLiteral("colour")).toString(), QStringLiteral("rot"));
        EXPECT_EQ(valueInFile(QStringLiteral("Test/colour")).toString(), QStringLiteral("blau"));
        // Has to come before the flush, which waits for the writer; the other way round both would
        // wait for ever.
        held.release();
        KXSettings::flushSettings();
        EXPECT_NE(HeldWriter::writingThread(), std::this_thread::get_id());
    }
    EXPECT_EQ(valueInFile(QStringLiteral("Test/colour")).toString(), QStringLiteral("rot"));
    settings.deleteEntry(QStringLiteral("colour"));
    KXSettings::flushSettings();
    EXPECT_FALSE(QSettings(KXSettings::storeFile(), QSettings::IniFormat).contains(QStringLiteral("Test/colour")));
}

// A change nobody asked to be written reaches the file at the next turn of
// the event loop, or at the latest when the process ends.
TEST(KXSettingsWriter, AChangeNotAskedForReachesTheFileByItselfAndAtExit)
{
    KXSettings settings(QStringLiteral("Test"));
    settings.writeEntry(QStringLiteral("turn"), 1);
    QCoreApplication::processEvents();
    // Flushes the writer and not the store, so that it is the turn of the event loop that has to
    // hand the change over.
    KXSettingsWriter::instance()->flush();
    EXPECT_EQ(valueInFile(QStringLiteral("Test/turn")).toInt(), 1);

    // The child starts the test program anew and runs this test up to the exit statement. A bare
    // fork would copy only the calling thread and leave the writer's thread behind.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            KXSettings(QStringLiteral("Test")).writeEntry(QStringLiteral("turn"), 2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // The 2 was set in the child alone, which neither synced nor flushed; std::exit had to bring
    // it to the file.
    EXPECT_EQ(valueInFile(QStringLiteral("Test/turn")).toInt(), 2);
    settings.deleteEntry(QStringLiteral("turn"));
    KXSettings::flushSettings();
}

// The parameter is the stage at which the child process is killed.
class KXSettingsKill : public ::testing::TestWithParam<KXSettingsWriter::Stage>
{
};

// A process killed at any stage of a write leaves the old file or the new
// one, whole; the next write does not trip over what the kill left.
TEST_P(KXSettingsKill, LeavesTheOldOrTheNewFileWhole)
{
    const int keys = 200;
    KXSettings settings(QStringLiteral("Kill"));
    {
        // Gathers the 200 old values into one write instead of 200.
        KXSettingsBatch batch;
        for (int i = 0; i < keys; ++i)
            settings.writeEntry(QStringLiteral("key%1").arg(i), QStringLiteral("alt %1").arg(i), true);
    }
    KXSettings::flushSettings();

    // Static because the hook below captures nothing. The child runs these lines itself and so
    // sets its own copy.
    static KXSettingsWriter::Stage killedAt;
    killedAt = GetParam();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            KXSettingsWriter::setStageHook([](KXSettingsWriter::Stage stage) {
                // SIGKILL cannot be caught: no exit handler, destructor or flush gets a chance to
                // finish the file.
                if (stage == killedAt)
                    ::kill(::getpid(), SIGKILL);
            });
            KXSettingsBatch batch;
            for (int i = 0; i < keys; ++i)
                settings.writeEntry(QStringLiteral("key%1").arg(i), QStringLiteral("neu %1").arg(i), true);
            KXSettings(QStringLiteral("Other")).writeEntry(QStringLiteral("added"), true);
            KXSettings::flushSettings();
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGKILL), "");

    // The new values count only once the file has been replaced. Killed at NewFileWritten, they
    // are in a separate file, and the settings file still holds "alt 0" to "alt 199".
    const QString expected = killedAt == KXSettingsWriter::Replaced ? QStringLiteral("neu") : QStringLiteral("alt");
    const QSettings file(KXSettings::storeFile(), QSettings::IniFormat);
    EXPECT_EQ(file.status(), QSettings::NoError);
    // This key exists only in the new content, so it must appear together with the new values or
    // not at all.
    EXPECT_EQ(file.contains(QStringLiteral("Other/added")), killedAt == KXSettingsWriter::Replaced);
    for (int i = 0; i < keys; ++i)
        ASSERT_EQ(file.value(QStringLiteral("Kill/key%1").arg(i)).toString(), expected + QStringLiteral(" %1").arg(i));

    // The kill may have left a new file behind. This write has to get past it, and afterwards no
    // such file may remain.
    settings.writeEntry(QStringLiteral("key0"), QStringLiteral("danach"), true);
    KXSettings::flushSettings();
    EXPECT_EQ(valueInFile(QStringLiteral("Kill/key0")).toString(), QStringLiteral("danach"));
    EXPECT_FALSE(QFile::exists(KXSettingsWriter::newFileOf(KXSettings::storeFile())));
    // The parent's store does not know what the child wrote; it reads the file again before
    // everything is cleared.
    KXSettings::reopenStore();
    KXSettings::clearStore();
}

INSTANTIATE_TEST_SUITE_P(Stages, KXSettingsKill,
                         ::testing::Values(KXSettingsWriter::Begun, KXSettingsWriter::NewFileWritten,
                                           KXSettingsWriter::Replaced));
