/*
 * Runs the importer's first step against cameras instead of plain folders. The fixture turns its
 * photo folder into a camera, adds that camera as a row to the device model and waits until the
 * page has finished loading. The files then pass through a staging folder belonging to the camera,
 * and the tests look at both that folder and the page. Plugging in again removes the row and adds
 * it anew, so what the first read left in the staging folder and the registry shapes the second.
 * The last two tests need no window and check the device rows and the automatic start on their
 * own.
 */
#include "KXFotoDatabaseCamera.h"
#include "KXImporterCameraVolumes.h"
#include "KXImporterPtpCamera.h"
#include "KXImporterPtpStaging.h"
#include "KXImporterScreensFixture.h"
#include "KXImporterSourceComboBox.h"

#include <QStandardItemModel>
#include <gtest/gtest.h>

// libgphoto2's "Directory Browse" driver serves a folder as a camera on the
// port "disk:<folder>": these tests drive the real library over the
// fixture's folder of photos, as it drives a camera on USB.
namespace {

// Serves twice: as the model handed to the camera object and as the text the source box is
// expected to show.
const QString DIRECTORY_CAMERA = QStringLiteral("Directory Browse");

class KXImporterPtpCameraFixture : public KXImporterScreensFixture
{
public:
    QStandardItemModel devices;
    // The port is built from the folder of the base class, which is set up before this member, so
    // the camera sees exactly the photos that addPhotos writes.
    KXImporterPtpCamera camera{DIRECTORY_CAMERA, QStringLiteral("disk:") + source.absolutePath()};

    KXImporterPtpCameraFixture() { selectTarget->setDeviceModel(&devices); }
    // Removes what was fetched, so that no later test finds files in the staging folder and takes
    // them for already read.
    ~KXImporterPtpCameraFixture() { QDir(KXImporterPtpStaging::folderFor(camera)).removeRecursively(); }

    // The camera is plugged in and becomes the source; true once it is read.
    bool plugIn(const KXImporterPtpCamera& which)
    {
        // Appending the row is all it takes: the page watches this model and starts to read the
        // new device. True says only that loading ended in time, not that the camera could be
        // read, so the tests of failing cameras get true as well.
        devices.appendRow(KXImporterCameraVolumes::cameraRow(which));
        return screensWaitFor([this] { return !selectTarget->isLoading(); });
    }
    bool plugInAgain()
    {
        // Expects the camera in row 0, so plugIn must have run once before. The staging folder
        // stays as it is between the two reads.
        devices.removeRow(0);
        return plugIn(camera);
    }
    QStringList staged() const
    {
        // Hidden files are listed too, so a leftover under a hidden name would make the comparison
        // fail. Subfolders are not entered, and the names come sorted, as QDir does by default.
        return KXImporterPtpStaging::folderFor(camera).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST(KXImporterPtpCameraTest, ACameraIsListedByItsModelAndItsPhotosAreImportedAndThenHiddenAsImported)
{
    KXImporterPtpCameraFixture f;
    f.addPhotos({QStringLiteral("2023:06:01 10:00:00"), QStringLiteral("2023:06:01 10:05:00"),
                 QStringLiteral("2023:06:03 18:00:00")});
    ASSERT_TRUE(f.plugIn(f.camera));

    KXImporterSourceComboBox* box = f.selectTarget->sourceComboBox();
    EXPECT_EQ(box->itemText(0), DIRECTORY_CAMERA);
    EXPECT_TRUE(box->isDevice());
    EXPECT_EQ(f.selectTarget->fotoSourceNode().url(), f.camera.url());
    EXPECT_EQ(f.selectTarget->currentPage(), int(KXImporterScreenSelectTarget::ListPage));
    EXPECT_EQ(f.selectTarget->fotoListView()->fotos().size(), 3);
    EXPECT_TRUE(f.selectTarget->deviceReadError().isEmpty());
    EXPECT_FALSE(f.selectTarget->deviceReadErrorLabel()->isVisibleTo(f.window.get()));

    KXImporterScreenConfigureClusters* clusters = f.importAll();
    ASSERT_TRUE(clusters);
    // The empty name stands for the target folder itself. The copies lie there directly until Next
    // on the second step moves them into event folders.
    EXPECT_EQ(f.copiesIn(QString()), (QStringList{"IMG_0000.JPG", "IMG_0001.JPG", "IMG_0002.JPG"}));
    EXPECT_EQ(clusters->grouping().count(), 2) << "two days, two events, by the photos' capture times";
    // What was imported is known by name and capture time: the card's own
    // files count as imported too.
    for (const KXFoto& photo : f.photos)
        EXPECT_TRUE(KXAlreadyImportedFotosRegistry::instance()->contains(photo)) << photo.path().toStdString();

    f.window->gotoFirstPage();
    ASSERT_TRUE(f.plugInAgain());
    // All three photos are registered by now, so nothing new is left to list and the page explains
    // why instead of showing an empty list.
    EXPECT_EQ(f.selectTarget->currentPage(), int(KXImporterScreenSelectTarget::DuplicatesPage));
    EXPECT_EQ(f.selectTarget->duplicatesReason(),
              QStringLiteral("Die Fotos und Videos von diesem Gerät wurden bereits importiert und sind deshalb "
                             "ausgeblendet."));
}

// The cache folder mirrors the camera: fetched files keep the camera's
// time and are not fetched again; files gone from the camera go from it.
TEST(KXImporterPtpCameraTest, TheCacheFolderMirrorsTheCamera)
{
    KXImporterPtpCameraFixture f;
    f.addPhotos(2);
    // A moment well in the past: a file stamped with the time of fetching could not match it by
    // chance.
    const QDateTime taken = QDateTime::fromSecsSinceEpoch(1500000000);
    for (const KXFoto& photo : f.photos) {
        // Qt sets a file's time only while the file is open, hence the opening without any reading
        // or writing.
        QFile file(photo.path());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(taken, QFileDevice::FileModificationTime));
    }
    ASSERT_TRUE(f.plugIn(f.camera));
    const QDir cache = KXImporterPtpStaging::folderFor(f.camera);
    ASSERT_EQ(f.staged(), (QStringList{"IMG_0000.JPG", "IMG_0001.JPG"}));
    EXPECT_EQ(QFileInfo(cache.filePath("IMG_0000.JPG")).lastModified(), taken);

    // A fetched file is marked (keeping its size and time), to see whether
    // it is fetched again.
    QFile mark(cache.filePath("IMG_0000.JPG"));
    // Opening for reading and writing does not truncate, and four bytes replace four bytes, so the
    // size stays the same.
    ASSERT_TRUE(mark.open(QIODevice::ReadWrite));
    const QByteArray original = mark.read(4);
    mark.seek(0);
    mark.write("MARK");
    // The bytes must reach the file before its time is set, since writing them later, on closing,
    // would move the modification time forward again.
    mark.flush();
    ASSERT_TRUE(mark.setFileTime(taken, QFileDevice::FileModificationTime));
    mark.close();
    // Deletes IMG_0001.JPG from the camera and drops it from the list in one go, leaving one photo
    // on the camera for the second read.
    ASSERT_TRUE(QFile::remove(f.photos.takeLast().path()));
    ASSERT_TRUE(f.plugInAgain());

    EXPECT_EQ(f.staged(), QStringList{"IMG_0000.JPG"});
    EXPECT_EQ(f.selectTarget->fotoListView()->fotos().size(), 1);
    // Opens the path afresh, so a file that had been fetched again and put in its place would be
    // the one read here.
    ASSERT_TRUE(mark.open(QIODevice::ReadOnly));
    EXPECT_EQ(mark.read(4), QByteArray("MARK")) << "same size and time: not fetched again";
    // Makes sure the mark differs from what the photo began with, as otherwise finding it would
    // prove nothing.
    EXPECT_NE(original, QByteArray("MARK"));
}

// A file that cannot be fetched leaves the others listed; the first step
// says which one failed above the list.
TEST(KXImporterPtpCameraTest, AFileThatCannotBeFetchedIsToldAboveTheOthers)
{
    KXImporterPtpCameraFixture f;
    f.addPhotos(1);
    ASSERT_TRUE(QDir(f.source).mkpath(QStringLiteral("DCIM")));
    KXExifPhotos::writeJpeg(f.source.filePath(QStringLiteral("DCIM/IMG_0100.JPG")), QSize(32, 24));
    // Where the camera's folder would go in the cache, a file stands.
    const QDir cache = KXImporterPtpStaging::folderFor(f.camera);
    ASSERT_TRUE(cache.mkpath(QStringLiteral(".")));
    // A folder cannot be created where a file of that name stands, so staging DCIM/IMG_0100.JPG
    // fails while IMG_0000.JPG, which lies at the top, gets through.
    QFile blocker(cache.filePath(QStringLiteral("DCIM")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ASSERT_TRUE(f.plugIn(f.camera));

    EXPECT_EQ(f.selectTarget->currentPage(), int(KXImporterScreenSelectTarget::ListPage));
    EXPECT_EQ(f.selectTarget->fotoListView()->fotos().size(), 1);
    const QString told = QStringLiteral("Eine Datei konnte nicht von der Kamera gelesen werden: Die Datei "
                                        "IMG_0100.JPG der Kamera konnte nicht zwischengespeichert werden.");
    EXPECT_EQ(f.selectTarget->deviceReadError(), told);
    EXPECT_TRUE(f.selectTarget->deviceReadErrorLabel()->isVisibleTo(f.window.get()));
    EXPECT_EQ(f.selectTarget->deviceReadErrorLabel()->text(), told);

    // By the end of the second read the blocking file has given way to the folder, so both photos
    // are listed and the message of the first read is gone.
    ASSERT_TRUE(f.plugInAgain());
    EXPECT_EQ(f.selectTarget->fotoListView()->fotos().size(), 2) << "the cache made room for the camera's folder";
    EXPECT_FALSE(f.selectTarget->deviceReadErrorLabel()->isVisibleTo(f.window.get()));
}

// A camera that cannot be read, given by model and port, with the German sentence expected for it.
struct UnreadableCameraCase
{
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    QString model;
    QString port;
    QString reason;
};

class KXImporterUnreadableCameraTest : public ::testing::TestWithParam<UnreadableCameraCase>
{
};

TEST_P(KXImporterUnreadableCameraTest, TheEmptySourcePageTellsWhatTheCameraAnswered)
{
    const UnreadableCameraCase& c = GetParam();
    KXImporterPtpCameraFixture f;
    f.addPhotos(1);
    // The folder does hold a photo, but this camera does not point to it, so the empty page comes
    // from the failed read.
    ASSERT_TRUE(f.plugIn(KXImporterPtpCamera(c.model, c.port)));

    EXPECT_EQ(f.selectTarget->currentPage(), int(KXImporterScreenSelectTarget::EmptySourcePage));
    EXPECT_EQ(f.selectTarget->deviceReadError(), c.reason);
    const QString shown = f.selectTarget->emptySourceReason();
    EXPECT_TRUE(shown.startsWith(c.reason)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Sind Fotos auf dem Gerät vorhanden?")));
    EXPECT_FALSE(f.selectTarget->deviceReadErrorLabel()->isVisibleTo(f.window.get())) << "said once, on the page";
}

// The two cases fail at different points: the first has a model that cannot be read as a camera at
// all, the second a known model whose folder does not exist. Only the second carries an error
// number in its sentence.
INSTANTIATE_TEST_SUITE_P(
    Cameras, KXImporterUnreadableCameraTest,
    ::testing::Values(
        UnreadableCameraCase{"UnknownModel", QStringLiteral("Keine Kamera 3000"), QStringLiteral("usb:001,002"),
                             QStringLiteral("Dieses Gerät kann nicht als Kamera gelesen werden.")},
        // The driver's own failure, which names no cause, gets its number.
        UnreadableCameraCase{"FolderGone", DIRECTORY_CAMERA, QStringLiteral("disk:/nicht/mehr/da"),
                             QStringLiteral("Die Kamera konnte nicht gelesen werden (Fehler -1).")}),
    [](const ::testing::TestParamInfo<UnreadableCameraCase>& info) { return std::string(info.param.name); });

TEST(KXImporterPtpCameraTest, CamerasOnUsbComeAndGoAsRowsBesideTheMountedVolumes)
{
    KXImporterCameraVolumes volumes;
    // The number of mounted volumes depends on the machine, so the rows are counted from here. The
    // cameras follow the volumes, which makes this number the index of the first camera.
    const int mounted = volumes.rowCount();
    const KXImporterPtpCamera first(QStringLiteral("Canon EOS 80D"), QStringLiteral("usb:001,004"));
    const KXImporterPtpCamera second(QStringLiteral("Nikon Z 6"), QStringLiteral("usb:002,007"));

    volumes.setCameras({first, second});
    ASSERT_EQ(volumes.rowCount(), mounted + 2);
    EXPECT_EQ(volumes.item(mounted)->text(), first.model());
    // The row carries the camera as an address in text form, and reading it back must give an
    // equal camera, model and port included.
    EXPECT_EQ(KXImporterPtpCamera::fromUrl(QUrl(volumes.item(mounted)->data(KXImporterCameraVolumes::PathRole).toString())),
              first);
    // The list passed in replaces the former one: the camera missing from it loses its row and the
    // other moves up to the first camera's place.
    volumes.setCameras({second});
    ASSERT_EQ(volumes.rowCount(), mounted + 1);
    EXPECT_EQ(volumes.item(mounted)->text(), second.model());
    volumes.refresh();
    EXPECT_EQ(volumes.rowCount(), mounted + 1) << "reading the mounts leaves the cameras' rows alone";
}

TEST(KXImporterPtpCameraTest, ACameraKeepsItsAutomaticStartWhenPluggedInOnAnotherPort)
{
    KXFotoDatabaseCamera database;
    const KXImporterPtpCamera here(QStringLiteral("Canon EOS 80D"), QStringLiteral("usb:001,004"));
    const KXImporterPtpCamera there(QStringLiteral("Canon EOS 80D"), QStringLiteral("usb:003,011"));
    ASSERT_FALSE(database.autoStart(there.url()));
    database.setAutoStart(here.url(), true);
    EXPECT_TRUE(database.autoStart(there.url()));
    // The same port with another model stays off, so the model decides and not the port.
    EXPECT_FALSE(database.autoStart(KXImporterPtpCamera(QStringLiteral("Nikon Z 6"), here.port()).url()));
    // Switches the entry off again, since the check at the start of this test needs it off.
    database.setAutoStart(here.url(), false);
}
}
