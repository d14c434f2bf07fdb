// The store-disc screens: choosing the burner or the image writer with its
// target, the write speeds, the rescan, the overwrite of an existing image
// and the final text.
#include "KXWizardFixture.h"

#include "KXCDBurnHelper.h"
#include "KXCDBurnerImageOnly.h"
#include "KXCDBurnerLinux.h"
#include "KXCDBurnerLinuxIsoOnly.h"
#include "KXDiskAccessSettings.h"
#include "KXKeyAccountTexts.h"
#include "KXOrderWizardScreenBurnParameter.h"
#include "KXOrderWizardScreenCDFinal.h"
#include "KXRequest.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A drive with a top speed of 12 whose current speed a test sets.
class FixedSpeedBurner : public KXCDBurnerImageOnly
{
public:
    // The burner enters the list of burners by itself on construction, so a test creates it first
    // and calls fillBurnerBox() afterwards.
    explicit FixedSpeedBurner(int current) : myCurrent(current) { add(this); }
    QString name() const override { return QStringLiteral("fixed"); }
    QString externalName() const override { return QStringLiteral("Testbrenner"); }
    QString libraryName() const override { return QString(); }
    int maxWriteSpeed() override { return 12; }
    // A value of 0 plays the drive that reports no current speed; the case NoCurrentSpeed depends
    // on it.
    int currentWriteSpeed() override { return myCurrent; }
    bool setWriteSpeed(int speed) override
    {
        myCurrent = speed;
        return true;
    }
    // Answering no here is what sets this burner apart from the image writer: the tests expect
    // page 1 of the options stack for it, and page 0 for the writer.
    bool burnISOOnly() override { return false; }
    bool buildIsoImage(const QString&, const QString&) override { return true; }

private:
    int myCurrent;
};

// The disc wizard on a machine without drives: the scan looks into an
// empty device folder, $CDR_DEVICE is unset and the last folder of the
// image is a temporary one.
class DiscOrder : public WizardAgainstLoopbackServer
{
protected:
    // The device folder, the variable and the last folder are set before createWizard(), so that
    // whatever the screens read while they are built or shown already comes from the test's own
    // surroundings.
    void SetUp() override
    {
        WizardAgainstLoopbackServer::SetUp();
        // A failed assertion leaves SetUp() at once, but TearDown() still runs. At this point
        // nothing has been saved or unset yet, so myDevice is empty and TearDown() leaves the
        // variable as it is.
        ASSERT_TRUE(folder.isValid() && devices.isValid());
        myDevice = qgetenv("CDR_DEVICE");
        qunsetenv("CDR_DEVICE");
        KXCDBurnerLinux::setDeviceFolder(devices.path());
        KXDiskAccessSettings::instance()->setLastDirectory(0, folder.path());
        createWizard(1, 0);
        // The cast is unchecked: the screen registered under this name has to be of exactly this
        // class or one derived from it.
        screen = static_cast<KXOrderWizardScreenBurnParameter*>(
            screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenBurnParameter")));
    }
    void TearDown() override
    {
        // The device folder is static and outlives the fixture, while the temporary folder is
        // deleted with it. Without this line later tests would scan a folder that is gone.
        KXCDBurnerLinux::setDeviceFolder(QStringLiteral("/dev"));
        // An empty value means that there was nothing to put back, so the variable stays unset.
        if (!myDevice.isEmpty())
            qputenv("CDR_DEVICE", myDevice);
        WizardAgainstLoopbackServer::TearDown();
    }
    // Gives null where the writer is not available; the tests that need it check this first and
    // skip themselves.
    static KXCDBurner* isoWriter() { return KXCDBurner::burner(QStringLiteral("LinuxIsoOnly")); }

    QTemporaryDir folder;
    QTemporaryDir devices;
    KXOrderWizardScreenBurnParameter* screen = nullptr;

private:
    QByteArray myDevice;
};
}

TEST_F(DiscOrder, TheImageWriterAloneShowsTheIsoBlockAndHandsOverItsPath)
{
    if (!isoWriter())
        GTEST_SKIP() << "genisoimage is not installed";
    // The connection is made before atShow(), so the count of one below covers both calls: showing
    // the screen and going on may together announce the burner only once.
    QList<KXCDBurnHelper> handed;
    QObject::connect(screen, &KXOrderWizardScreenBurnParameter::burnerChanged,
                     [&handed](const KXCDBurnHelper& helper) { handed << helper; });

    screen->atShow();
    const bool next = screen->atNext();

    const QString image = QDir(folder.path()).filePath(KXKeyAccountTexts::defaultFilenameISO());
    EXPECT_EQ(screen->burnerBox()->count(), 1);
    EXPECT_EQ(screen->optionsStack()->currentIndex(), 0);
    EXPECT_EQ(screen->isoPathField()->text(), image);
    EXPECT_TRUE(next);
    // Has to be an ASSERT, because first() on an empty list is not allowed.
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first().writer(), isoWriter());
    EXPECT_EQ(handed.first().isoFileName(), image);
}

TEST_F(DiscOrder, AnExistingImageIsAskedForAndSurvivesAFailedRun)
{
    if (!isoWriter())
        GTEST_SKIP() << "genisoimage is not installed";
    screen->atShow();
    const QString image = screen->isoPathField()->text();
    QFile old(image);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("das alte Abbild") > 0);
    // Closing flushes the text to the disk before the screen looks for the file, and lets the same
    // QFile be opened again for reading below.
    old.close();
    KXRequest::clearRecording();
    // The answer has to wait in the queue before atNext(), which asks its question during the
    // call.
    KXRequest::queueAnswer(KXPromptAnswer::pressed(QMessageBox::Yes));

    ASSERT_TRUE(screen->atNext());
    // The source folder "fehlt" was never created, so the build must fail. The user has already
    // agreed to overwrite, yet the old image must keep its content and no part file may stay
    // behind.
    const bool built = isoWriter()->buildIsoImage(QDir(folder.path()).filePath(QStringLiteral("fehlt")), image);

    const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.first().title, QStringLiteral("ISO Datei existiert bereits!"));
    EXPECT_FALSE(built);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("das alte Abbild"));
    EXPECT_FALSE(QFile::exists(KXCDBurnerLinuxIsoOnly::partFileName(image)));
}

TEST_F(DiscOrder, AnUnchangedRescanSaysSo)
{
    if (!isoWriter())
        GTEST_SKIP() << "genisoimage is not installed";
    screen->atShow();
    // Prompts from showing the screen are dropped here, so that the single one counted below comes
    // from the rescan.
    KXRequest::clearRecording();

    screen->rescanCDBurner();

    ASSERT_EQ(KXRequest::recordedPrompts().size(), 1);
    EXPECT_EQ(KXRequest::recordedPrompts().first().title, QStringLiteral("Keine weiteren CD-Brenner gefunden"));
}

namespace {
struct SpeedCase
{
    const char* name;
    int current;
    QStringList entries;
    QString chosen;
    bool choosable;
    // What getSpeed() returns, which can differ from the text shown: without a current speed the
    // box reads "1 fach" while the speed is 0.
    int speed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpeedCase; otherwise a failure would print the raw bytes of the struct.
void PrintTo(const SpeedCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class WriteSpeeds : public DiscOrder, public ::testing::WithParamInterface<SpeedCase>
{
};
}

TEST_P(WriteSpeeds, TheCurrentSpeedIsPreselected)
{
    FixedSpeedBurner burner(GetParam().current);
    screen->fillBurnerBox();

    // Choosing by name keeps the test independent of the image writer, which is also in the box
    // where it is installed.
    screen->burnerBox()->setCurrentText(burner.externalName());

    QStringList entries;
    for (int index = 0; index < screen->speedBox()->count(); ++index)
        entries << screen->speedBox()->itemText(index);
    EXPECT_EQ(entries, GetParam().entries);
    EXPECT_EQ(screen->speedBox()->currentText(), GetParam().chosen);
    EXPECT_EQ(screen->speedBox()->isEnabled(), GetParam().choosable);
    EXPECT_EQ(screen->getSpeed(), GetParam().speed);
    EXPECT_EQ(screen->optionsStack()->currentIndex(), 1);
}

// A current speed that is no entry falls to the next lower one: 6 lies between 4 and 8, so "4
// fach" is chosen and getSpeed() gives 4. With 0 the box gains a sixth entry with the notice and
// is disabled.
INSTANTIATE_TEST_SUITE_P(
    Speeds, WriteSpeeds,
    ::testing::Values(SpeedCase{"CurrentEight", 8, {"1 fach", "2 fach", "4 fach", "8 fach", "12 fach"}, "8 fach", true, 8},
                      SpeedCase{"CurrentBetween", 6, {"1 fach", "2 fach", "4 fach", "8 fach", "12 fach"}, "4 fach", true,
                                4},
                      SpeedCase{"NoCurrentSpeed", 0,
                                {"1 fach", "2 fach", "4 fach", "8 fach", "12 fach", "keine Geschwindigkeiten verfügbar"},
                                "1 fach", false, 0}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

namespace {
struct FinalTextCase
{
    const char* name;
    QString isoFile;
    QString expected;
};

void PrintTo(const FinalTextCase& testCase, std::ostream* os)
{
    *os << testCase.name;
}

class FinalText : public WizardAgainstLoopbackServer, public ::testing::WithParamInterface<FinalTextCase>
{
};
}

TEST_P(FinalText, NamesTheImageOnlyWhenOneWasWritten)
{
    createWizard(1, 0);
    auto* finalScreen = static_cast<KXOrderWizardScreenCDFinal*>(screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenCDFinal")));
    // The path has to be set before atShow(), after which the text is read.
    wizard->setIsoFileName(GetParam().isoFile);

    finalScreen->atShow();

    EXPECT_TRUE(finalScreen->text().contains(GetParam().expected)) << finalScreen->text().toStdString();
    // Checks both directions: the file name appears for an image and must be missing after a burnt
    // disc.
    EXPECT_EQ(finalScreen->text().contains(QStringLiteral("Auftrag.iso")), !GetParam().isoFile.isEmpty());
    EXPECT_FALSE(finalScreen->checkIntegrity());
    // The order is made: no way back to the processing screen.
    wizard->showPage(finalScreen->widget());
    EXPECT_FALSE(wizard->backButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Results, FinalText,
                         ::testing::Values(FinalTextCase{"Image", QStringLiteral("/tmp/Bestellung/Auftrag.iso"),
                                                         QStringLiteral("Ein ISO-Image wurde unter "
                                                                        "/tmp/Bestellung/Auftrag.iso erzeugt.")},
                                           FinalTextCase{"Disc", QString(),
                                                         QStringLiteral("Vielen Dank für das Brennen der CD.")}),
                         [](const ::testing::TestParamInfo<FinalTextCase>& info) { return std::string(info.param.name); });

namespace {
// A fixture of its own, because FinalText expects a parameter that a plain TEST_F does not supply.
class FinalScreen : public WizardAgainstLoopbackServer
{
};
}

// The image's path makes the text long; all of it stays readable above the
// picture in a wizard of the program's size.
TEST_F(FinalScreen, TheWholeTextFitsItsLabel)
{
    createWizard(1, 0);
    wizard->setIsoFileName(QStringLiteral("/tmp/Bestellung/Auftrag.iso"));
    // The height that the wrapped text needs depends on the label's width, so the window size is
    // fixed before the layout runs.
    wizard->resize(800, 500);
    wizard->show();
    wizard->showPage(screenNamed(wizard.get(), QStringLiteral("KXOrderWizardScreenCDFinal"))->widget());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
    QCoreApplication::processEvents();

    const auto* label = wizard->findChild<QLabel*>(QStringLiteral("CDFinalText"));
    ASSERT_NE(label, nullptr);
    // Makes sure that the long text is in place; a label with little or no text would pass the
    // height check without proving anything.
    ASSERT_TRUE(label->text().contains(QStringLiteral("Wichtig:")));
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
}
