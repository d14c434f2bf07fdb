// The disc burners against a stand-in burn tool: the burner list, what a
// drive reads from the tool's answers, the burn command and its output,
// and retry, abort and cancel of a burn.
#include "KXCDBurnHelper.h"
#include "KXCDBurnerCopyDirectoryOnly.h"
#include "KXCDBurner.h"
#include "KXCDBurnerLinux.h"
#include "KXCDBurnerLinuxIsoOnly.h"
#include "KXPromptScript.h"
#include "KXRequest.h"
#include "KXTestPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
// Also appears written out in the expected names and burn commands below, so a change here has to
// be made there too.
const QString DRIVE = QStringLiteral("/dev/fake-writer");
// Cleared before and after each test. A new variable set by a test has to be added here, or its
// value stays in the environment for the tests that follow.
const char* const FAKE_VARIABLES[] = {"FAKE_WODIM_LOG", "FAKE_WODIM_DEVICES", "FAKE_WODIM_MAXSPEED",
                                      "FAKE_WODIM_WRITES", "FAKE_WODIM_BUP", "FAKE_WODIM_TESTWRITE",
                                      "FAKE_WODIM_MODES", "FAKE_WODIM_CHECKDRIVE", "FAKE_WODIM_BURN",
                                      "FAKE_WODIM_PRCAP"};

// Puts the stand-in "wodim" first on PATH, names the drive through
// $CDR_DEVICE and scans an empty device folder, never /dev.
class FakeWodim : public ::testing::Test
{
protected:
    // The environment belongs to the whole process, so PATH and CDR_DEVICE are saved here and put
    // back in TearDown(). Everything has to be in place before a test creates a KXCDBurnerLinux,
    // because its default constructor scans for drives.
    void SetUp() override
    {
        ASSERT_TRUE(bin.isValid() && devices.isValid());
        const QString tool = bin.filePath(QStringLiteral("wodim"));
        ASSERT_TRUE(QFile::copy(KXTestPaths::source(QStringLiteral("tests/support/fake-tools/wodim")), tool));
        // The copy must be executable to be found as a command through PATH, whatever permissions
        // the source file has.
        ASSERT_TRUE(QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        myPath = qgetenv("PATH");
        // The old PATH stays behind the new folder, so other programs, such as genisoimage, are
        // still found.
        qputenv("PATH", bin.path().toLocal8Bit() + ':' + myPath);
        // myDevice stays null when the variable was not set. TearDown() then removes CDR_DEVICE
        // instead of leaving it behind as an empty value.
        if (qEnvironmentVariableIsSet("CDR_DEVICE"))
            myDevice = qgetenv("CDR_DEVICE");
        qputenv("CDR_DEVICE", DRIVE.toLocal8Bit());
        for (const char* name : FAKE_VARIABLES)
            qunsetenv(name);
        // Has to follow the loop above, which clears this variable as well.
        qputenv("FAKE_WODIM_LOG", log().toLocal8Bit());
        KXCDBurnerLinux::setDeviceFolder(devices.path());
        // A failed step is given up, never retried without end.
        KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::Abort); });
    }

    void TearDown() override
    {
        // A copy of the list, so that a burner leaving the registry while it is deleted cannot
        // disturb the loop. Scanned drives outlive their scanner and are deleted here; burners of
        // other classes stay registered for the next test.
        const KXCDBurner::BurnerList registered = KXCDBurner::burnerList();
        for (KXCDBurner* burner : registered) {
            if (qobject_cast<KXCDBurnerLinux*>(burner))
                delete burner;
        }
        KXCDBurnerLinux::setDeviceFolder(QStringLiteral("/dev"));
        for (const char* name : FAKE_VARIABLES)
            qunsetenv(name);
        qputenv("PATH", myPath);
        if (myDevice.isNull())
            qunsetenv("CDR_DEVICE");
        else
            qputenv("CDR_DEVICE", myDevice);
    }

    QString log() const { return bin.filePath(QStringLiteral("argv.log")); }
    // The tool's calls so far, each as its arguments.
    QList<QStringList> calls() const
    {
        // The log holds one line for each call with the arguments separated by tabs, so
        // "-v\t-eject\n" gives one call of two arguments. SkipEmptyParts drops the empty piece
        // after the last line break. Without a log file the list is empty, which tests read as no
        // call.
        QFile file(log());
        QList<QStringList> result;
        if (file.open(QIODevice::ReadOnly)) {
            for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                result << line.split(QLatin1Char('\t'));
        }
        return result;
    }
    // Scans and answers the drive of $CDR_DEVICE as registered.
    KXCDBurnerLinux* scannedDrive()
    {
        // The constructor does the scanning. The log is removed afterwards so that calls() counts
        // only what the test itself starts. The result is null if the drive was not registered;
        // otherwise it stays valid after the scanner is gone and belongs to TearDown(), not to the
        // caller.
        KXCDBurnerLinux scanner;
        QFile::remove(log());
        return qobject_cast<KXCDBurnerLinux*>(KXCDBurner::burner(DRIVE));
    }
    // An image file of the given size (sparse: nothing is written).
    QString image(qint64 size, const QString& name = QStringLiteral("order.iso"))
    {
        // Opening for writing empties an existing file, so a second call with the same name
        // replaces the first image. A test that needs two images gives them different names.
        QFile file(bin.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
        return file.fileName();
    }

    QTemporaryDir bin;
    QTemporaryDir devices;

private:
    QByteArray myPath;
    QByteArray myDevice;
};

// The steps and progress a burner reports, in order, as the receiving
// thread sees them.
class BurnTrace : public QObject
{
public:
    // With this as the context object the lambdas run in the thread the trace lives in, and the
    // connections end with the trace. A step is recorded as "begin 4" or "end 4", progress as the
    // bare number.
    explicit BurnTrace(KXCDBurner* burner)
    {
        connect(burner, &KXCDBurner::beginAction, this,
                [this](unsigned int flag) { steps << QStringLiteral("begin %1").arg(flag); });
        connect(burner, &KXCDBurner::endAction, this,
                [this](unsigned int flag) { steps << QStringLiteral("end %1").arg(flag); });
        connect(burner, &KXCDBurner::progress, this, [this](int percent) { steps << QString::number(percent); });
    }
    QStringList steps;
};
}

TEST_F(FakeWodim, DrivesAreListedNewestFirstBeforeTheImageWriter)
{
    // Without genisoimage there is no image writer, and the list expected below would lack its
    // last entry.
    if (KXCDBurner::isoBurnerName().isEmpty())
        GTEST_SKIP() << "genisoimage is not installed";
    KXCDBurnerLinux a(QStringLiteral("/dev/srA"), QStringLiteral("Vendor A"));
    KXCDBurnerLinux b(QStringLiteral("/dev/srB"), QStringLiteral("Vendor B"));
    KXCDBurnerLinux::burnerList().clear();
    KXCDBurner::add(&a);
    KXCDBurner::add(&b);
    // Added as A, then B, and listed as B, then A, with the image writer still last.
    EXPECT_EQ(KXCDBurner::list(),
              (QStringList{"[/dev/srB] Vendor B", "[/dev/srA] Vendor A", "CD-Abbild erstellen"}));
    // burner() finds an entry by its internal name as well as by the name shown in the list:
    // "LinuxIsoOnly" and "CD-Abbild erstellen" give the same object.
    EXPECT_EQ(KXCDBurner::burner(QStringLiteral("/dev/srA")), &a);
    EXPECT_EQ(KXCDBurner::burner(QStringLiteral("LinuxIsoOnly")),
              KXCDBurner::burner(QStringLiteral("CD-Abbild erstellen")));
    EXPECT_EQ(KXCDBurner::isoBurnerName(), QStringLiteral("LinuxIsoOnly"));
    // The process's directory copier exists but is offered nowhere.
    ASSERT_NE(KXCDBurnerCopyDirectoryOnly::processWide(), nullptr);
    EXPECT_FALSE(KXCDBurner::list().contains(KXCDBurnerCopyDirectoryOnly::processWide()->externalName()));
    EXPECT_EQ(KXCDBurner::burner(QStringLiteral("JustCopyToDirectory")), nullptr);
}

struct WriteSpeedCase
{
    const char* maxSpeed;
    QList<int> speeds;
};
class FakeWodimWriteSpeeds : public FakeWodim, public ::testing::WithParamInterface<WriteSpeedCase>
{
};

TEST_P(FakeWodimWriteSpeeds, TheOfferedSpeedsFollowTheDrivesTopSpeed)
{
    // Set before the scan so that it is in place whenever the drive asks the tool.
    qputenv("FAKE_WODIM_MAXSPEED", GetParam().maxSpeed);
    KXCDBurnerLinux* drive = scannedDrive();
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->writeSpeeds(), GetParam().speeds);
    // One above the top speed is refused, while speed 1 is accepted for every drive listed below.
    EXPECT_FALSE(drive->setWriteSpeed(drive->maxWriteSpeed() + 1));
    EXPECT_TRUE(drive->setWriteSpeed(1));
}
// The usual steps 1, 2, 4, 8, 12 and 16 are offered up to the top speed, and the top speed itself
// is added if it is not one of them. A top speed of 3 gives 1, 2, 3, and 10 gives 1, 2, 4, 8, 10,
// without 12.
INSTANTIATE_TEST_SUITE_P(Speeds, FakeWodimWriteSpeeds,
                         ::testing::Values(WriteSpeedCase{"1", {1}}, WriteSpeedCase{"2", {1, 2}},
                                           WriteSpeedCase{"3", {1, 2, 3}}, WriteSpeedCase{"4", {1, 2, 4}},
                                           WriteSpeedCase{"10", {1, 2, 4, 8, 10}},
                                           WriteSpeedCase{"16", {1, 2, 4, 8, 12, 16}}));

struct QualificationCase
{
    const char* variable;
    const char* value;
    bool registered;
};
class FakeWodimQualification : public FakeWodim, public ::testing::WithParamInterface<QualificationCase>
{
};

TEST_P(FakeWodimQualification, OnlyADriveThatWritesCDsAndIsDrivableIsRegistered)
{
    qputenv(GetParam().variable, GetParam().value);
    EXPECT_EQ(scannedDrive() != nullptr, GetParam().registered);
}
INSTANTIATE_TEST_SUITE_P(Answers, FakeWodimQualification,
                         ::testing::Values(QualificationCase{"FAKE_WODIM_BURN", "ok", true},
                                           QualificationCase{"FAKE_WODIM_WRITES", "no", false},
                                           // What the lines say decides, not how the run ended.
                                           QualificationCase{"FAKE_WODIM_PRCAP", "fail", true},
                                           QualificationCase{"FAKE_WODIM_CHECKDRIVE", "fail", false}));

// One burner per offered name: the tool lists every drive it knows for
// each device entry; the drive that $CDR_DEVICE names is offered under its
// own name beside the same drive found in the scan.
TEST_F(FakeWodim, EachOfferedNameIsRegisteredOnceAcrossScans)
{
    // A FIFO can be created without root rights, unlike a device node, and gives the scan an entry
    // that is not a regular file.
    ASSERT_EQ(mkfifo(QFile::encodeName(devices.filePath(QStringLiteral("sr0"))).constData(), 0600), 0);
    ASSERT_EQ(mkfifo(QFile::encodeName(devices.filePath(QStringLiteral("sr1"))).constData(), 0600), 0);
    // Two entries with two listed drives each make four finds, and $CDR_DEVICE adds one more. Only
    // three drive names may remain.
    qputenv("FAKE_WODIM_DEVICES", "/dev/fake-writer /dev/fake-second");
    { KXCDBurnerLinux scanner; }
    const QStringList listed = KXCDBurner::list();
    EXPECT_EQ(listed.mid(0, 4), (QStringList{"[/dev/fake-second] FAKE Writer 1", "[/dev/fake-writer] FAKE Writer 0",
                                             "[/dev/fake-writer] via $CDR_DEVICE definiert", "CD-Abbild erstellen"}));
    { KXCDBurnerLinux scanner; }
    // A second scan finds the same drives and must leave names and order unchanged. The list of
    // KXCDBurnerLinux is separate from the registry: it is empty after a scan while the registry
    // still holds the drives.
    EXPECT_EQ(KXCDBurner::list(), listed);
    EXPECT_TRUE(KXCDBurnerLinux::burnerList().isEmpty());
}

struct CapacityCase
{
    qint64 size;
    bool fits;
};
class FakeWodimCapacity : public FakeWodim, public ::testing::WithParamInterface<CapacityCase>
{
};

// An image that is too large is refused by its file size alone, so the tool's log stays empty and
// lastError() is 8. One that fits leads to exactly one call, since scannedDrive() has removed the
// log of the scan.
TEST_P(FakeWodimCapacity, AnImageAtTheCDLimitIsRefusedBeforeTheToolRuns)
{
    KXCDBurnerLinux* drive = scannedDrive();
    ASSERT_NE(drive, nullptr);
    const QString iso = image(GetParam().size);
    EXPECT_EQ(drive->discCapacityIsSufficient(QFileInfo(iso)), GetParam().fits);
    EXPECT_EQ(drive->burnCD(iso, false), GetParam().fits);
    EXPECT_EQ(calls().size(), GetParam().fits ? 1 : 0);
    EXPECT_EQ(drive->lastError(), GetParam().fits ? 0 : 8);
}
// The limit itself no longer fits: 734000199 bytes is the largest size accepted, 734000200 the
// first refused.
INSTANTIATE_TEST_SUITE_P(Sizes, FakeWodimCapacity,
                         ::testing::Values(CapacityCase{734000199, true}, CapacityCase{734000200, false}));

// The message depends on the last error, which the drive keeps between burns. The second burn has
// to replace the capacity error of the first, or its failure would be explained with the wrong
// text.
TEST_F(FakeWodim, AFailedRunAfterACapacityFailureShowsTheGeneralText)
{
    KXCDBurnerLinux* drive = scannedDrive();
    ASSERT_NE(drive, nullptr);
    EXPECT_FALSE(drive->burnCD(image(734000200, QStringLiteral("big.iso")), false));
    EXPECT_TRUE(drive->lastErrorMessage().contains(QStringLiteral("Die Speicherkapazität des Mediums ist zu klein.")));
    qputenv("FAKE_WODIM_BURN", "fail");
    EXPECT_FALSE(drive->burnCD(image(1000), false));
    EXPECT_EQ(drive->lastErrorMessage(),
              QStringLiteral("<qt>CD-Brennen fehlgeschlagen.<br>Falls das Problem bestehen bleibt erzeugen Sie bitte "
                             "eine ISO-Datei,<br>und schreiben das Image direkt (nicht als Datei) auf eine CD.</qt>"));
}

// A drive lives as long as the program: the image of a later order that
// cannot be built is not reported as the disc too small for an earlier one.
TEST_F(FakeWodim, AFailedImageAfterACapacityFailureShowsTheGeneralText)
{
    KXCDBurnerLinux* drive = scannedDrive();
    ASSERT_NE(drive, nullptr);
    EXPECT_FALSE(drive->burnCD(image(734000200, QStringLiteral("big.iso")), false));
    ASSERT_EQ(drive->lastError(), 8);
    // The order folder does not exist, so the image cannot be built. lastError() drops from 8 to 0
    // although the call failed: 0 means that no special reason is known, not that the step
    // succeeded. Callers have to go by the return value.
    EXPECT_FALSE(drive->buildIsoImage(bin.filePath(QStringLiteral("no-such-order")), bin.filePath(QStringLiteral("o.iso"))));
    EXPECT_EQ(drive->lastError(), 0);
    EXPECT_FALSE(drive->lastErrorMessage().contains(QStringLiteral("Speicherkapazität")));
}

struct BurnCommandCase
{
    const char* modes;
    const char* testWriteAnswer;
    bool testWrite;
    bool protect;
    // The options expected between the speed and the image path, in exactly this order.
    QStringList options;
};
class FakeWodimBurnCommand : public FakeWodim, public ::testing::WithParamInterface<BurnCommandCase>
{
};

TEST_P(FakeWodimBurnCommand, TheBurnCommandFollowsTheDrivesAbilities)
{
    qputenv("FAKE_WODIM_MODES", GetParam().modes);
    qputenv("FAKE_WODIM_TESTWRITE", GetParam().testWriteAnswer);
    KXCDBurnerLinux* drive = scannedDrive();
    ASSERT_NE(drive, nullptr);
    // enableBUP() returns true for switching the protection off as well as on, so its result does
    // not tell which state is set.
    EXPECT_TRUE(drive->enableBUP(GetParam().protect));
    const QString iso = image(1000);
    ASSERT_TRUE(drive->burnCD(iso, GetParam().testWrite));
    // No test step sets a speed, so 16 is what the drive uses by itself. The image path has to
    // come last, after the options of the case.
    const QStringList expected = QStringList{"-v", "-eject", "gracetime=2", "dev=/dev/fake-writer", "speed=16"}
                                 + GetParam().options + QStringList(iso);
    EXPECT_EQ(calls(), QList<QStringList>{expected});
}
// TAO is taken wherever it stands in the drive's list, and SAO, passed as -dao, only when TAO is
// missing. "-dummy" needs both the request and a drive that answers yes: the third case asks for a
// test write, gets "no" and runs without the option. burnfree follows the protect flag alone.
INSTANTIATE_TEST_SUITE_P(
    Drives, FakeWodimBurnCommand,
    ::testing::Values(BurnCommandCase{"TAO PACKET SAO", "yes", true, true, {"-tao", "-dummy", "driveropts=burnfree"}},
                      BurnCommandCase{"SAO  RAW/R96R", "yes", false, true, {"-dao", "driveropts=burnfree"}},
                      BurnCommandCase{"TAO", "no", true, false, {"-tao"}},
                      BurnCommandCase{"PACKET TAO", "yes", true, false, {"-tao", "-dummy"}}));

struct BurnOutputCase
{
    const char* scenario;
    QStringList steps;
};
class FakeWodimBurnOutput : public FakeWodim, public ::testing::WithParamInterface<BurnOutputCase>
{
};

TEST_P(FakeWodimBurnOutput, TheToolsOutputBecomesStepsAndProgress)
{
    qputenv("FAKE_WODIM_BURN", GetParam().scenario);
    KXCDBurnerLinux* drive = scannedDrive();
    ASSERT_NE(drive, nullptr);
    // Connected after the scan and before the burn, so it records the steps of this burn only.
    BurnTrace trace(drive);
    EXPECT_TRUE(drive->burnCD(image(1000), false));
    EXPECT_EQ(trace.steps, GetParam().steps);
}
// The comparison is exact, so repeated steps count too: "ok" reports 100 and "end 16" twice. Each
// scenario starts with "end 0" without a matching begin, so a receiver must not expect the steps
// in pairs. "split" stops at 50 with no closing step, and "zero" goes straight to 100.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, FakeWodimBurnOutput,
    ::testing::Values(BurnOutputCase{"ok",
                                     {"end 0", "begin 4", "end 4", "begin 16", "50", "100", "100", "end 16",
                                      "end 16", "begin 128", "end 128"}},
                      // The track line arrives in two reads.
                      BurnOutputCase{"split", {"end 0", "begin 16", "50"}},
                      BurnOutputCase{"zero", {"end 0", "begin 16", "100", "end 16"}}));

TEST_F(FakeWodim, RetryRepeatsTheBurnAndAbortGivesUp)
{
    KXCDBurnerLinux* drive = scannedDrive();
    ASSERT_NE(drive, nullptr);
    qputenv("FAKE_WODIM_BURN", "fail");
    int asked = 0;
    // Replaces the fixture's answer of Abort. The first question gets Retry and the second Abort,
    // which makes two runs of the tool and two questions.
    KXRequest::setAnswerer([&asked](const KXPrompt&) {
        return KXPromptAnswer::pressed(++asked == 1 ? QMessageBox::Retry : QMessageBox::Abort);
    });
    KXCDBurnHelper helper(drive);
    EXPECT_FALSE(helper.burnIsoFile(image(1000), false));
    const QList<QStringList> runs = calls();
    ASSERT_EQ(runs.size(), 2);
    // A retry has to repeat the burn with the same arguments.
    EXPECT_EQ(runs.at(0), runs.at(1));
    const QList<KXPrompt> questions = KXPromptScript::promptsNamed(QStringLiteral("cdBurnError"));
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(questions.at(0).title, QStringLiteral("Fehler beim CD-Brennen"));
    EXPECT_EQ(questions.at(0).defaultButton, QMessageBox::Retry);
    // The helper must have let go of its burn thread by the time burnIsoFile() returns.
    EXPECT_EQ(helper.currentThread(), nullptr);
}

TEST_F(FakeWodim, ACancelEndsAHangingTool)
{
    KXCDBurnerLinux* drive = scannedDrive();
    ASSERT_NE(drive, nullptr);
    qputenv("FAKE_WODIM_BURN", "hang");
    // With the helper as context object the cancel runs in the thread the helper lives in,
    // whichever thread the burner emits from.
    KXCDBurnHelper helper(drive);
    // The tool has begun calibrating and then says nothing more.
    QObject::connect(drive, &KXCDBurner::beginAction, &helper, [&helper](unsigned int flag) {
        if (flag == 4)
            helper.cancelCurrentThread();
    });
    EXPECT_FALSE(helper.burnIsoFile(image(1000), false));
    // A cancel makes burnIsoFile() return false like a failure, but without the question about
    // retrying.
    EXPECT_TRUE(KXPromptScript::promptsNamed(QStringLiteral("cdBurnError")).isEmpty());
    // The drive burns again after the cancelled step.
    qputenv("FAKE_WODIM_BURN", "ok");
    EXPECT_TRUE(helper.burnIsoFile(image(1000), false));
}
