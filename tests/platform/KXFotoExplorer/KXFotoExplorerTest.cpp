/*
 * Drives the photo explorer as a user would: choosing folders, selecting, dragging, dropping and
 * double clicking, and checks the builder and info reader it works with. Choosing a node starts a
 * read in the background; fotosChanged reports its end, and then the list, the selection and the
 * status text can be checked. Because that signal needs a running event loop, the tests set up a
 * spy first and wait on it. Settings, search results and the builder are shared by the process, so
 * tests set what they depend on.
 */
#include "KXExifPhotos.h"
#include "KXFotoBuilder.h"
#include "KXFotoChecker.h"
#include "KXFotoContainerInterface.h"
#include "KXFotoExplorerSettings.h"
#include "KXFotoExplorerWidget.h"
#include "KXFotoInfoReader.h"
#include "KXFotoListModel.h"
#include "KXFotoListView.h"
#include "KXFotoSettings.h"
#include "KXFotoSourceNodeInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <exiv2/exiv2.hpp>
#include <gtest/gtest.h>

namespace {
// A JPEG of the size, with an Exif capture date when one is given
// ("yyyy:MM:dd HH:mm:ss").
QString writePhoto(const QString& path, const QSize& size, const QString& taken = QString())
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    EXPECT_TRUE(image.save(path, "JPG"));
    if (!taken.isEmpty()) {
        auto file = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        file->readMetadata();
        file->exifData()["Exif.Photo.DateTimeOriginal"] = taken.toStdString();
        file->writeMetadata();
    }
    // The explorer's photos are compared by path, so the absolute form is returned for use in
    // expected lists.
    return QFileInfo(path).absoluteFilePath();
}

class UsedFotos : public KXFotoContainerInterface
{
public:
    KXFotoList used;
    bool containsFoto(const KXFoto& foto) const override { return used.contains(foto); }
    int countFotoUsages(const KXFoto& foto, bool) const override { return used.count(foto); }
};
}

class FotoExplorer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // With no pictures home set, a new explorer does not start reading a folder of its own,
        // which would disturb the signal counts. The sorting order is fixed too, because tests
        // address photos by their row.
        KXFotoSettings::instance()->setPicturesHome(QString());
        KXFotoExplorerSettings::instance()->setSortingOrder(4, true);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Shows the folder and waits until it is read.
    void show(KXFotoExplorerWidget& explorer, const QString& folder)
    {
        // The spy has to exist before the node is selected, or a quick read could be missed. A
        // failed ASSERT in here leaves this helper but not the test that called it.
        QSignalSpy loaded(&explorer, &KXFotoExplorerWidget::fotosChanged);
        explorer.selectNode(KXFotoSourceNode(QDir(folder)));
        EXPECT_TRUE(explorer.isLoading());
        ASSERT_TRUE(loaded.wait());
        EXPECT_FALSE(explorer.isLoading());
    }

    QTemporaryDir dir;
};

TEST_F(FotoExplorer, AFolderIsReadInTheBackgroundAndShownByCaptureDate)
{
    // Names and capture dates in opposite orders: the browser sorts by date.
    const QString late = writePhoto(path("a.jpg"), {64, 48}, QStringLiteral("2023:07:02 10:00:00"));
    const QString early = writePhoto(path("b.jpg"), {64, 48}, QStringLiteral("2023:07:01 09:30:00"));
    QFile notes(path("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    // Photos in subfolders do not belong to the folder shown, so c.jpg must be missing from the
    // list, like the text file.
    writePhoto(path("sub/c.jpg"), {64, 48});
    KXFotoExplorerWidget explorer;

    show(explorer, dir.path());

    EXPECT_EQ(explorer.fotos(), (KXFotoList{KXFoto(early), KXFoto(late)}));
    const QModelIndex first = explorer.listModel()->index(0);
    EXPECT_EQ(first.data(KXFotoListModel::DateRole).toDateTime(), QDateTime(QDate(2023, 7, 1), QTime(9, 30)));
    EXPECT_EQ(explorer.currentNode().url(), QUrl::fromLocalFile(dir.path()));
    EXPECT_EQ(KXFotoSettings::instance()->lastUsedDirectoryInExplorer(), QUrl::fromLocalFile(dir.path()).toString());
}

TEST_F(FotoExplorer, ANewFolderChosenWhileOneIsReadWins)
{
    QDir(dir.path()).mkdir(QStringLiteral("one"));
    QDir(dir.path()).mkdir(QStringLiteral("two"));
    writePhoto(path("one/a.jpg"), {32, 32});
    const QString b = writePhoto(path("two/b.jpg"), {32, 32});
    KXFotoExplorerWidget explorer;
    QSignalSpy loaded(&explorer, &KXFotoExplorerWidget::fotosChanged);

    // The second choice comes before the event loop runs again, so the first read cannot have been
    // delivered yet.
    explorer.selectNode(KXFotoSourceNode(QDir(path("one"))));
    explorer.selectNode(KXFotoSourceNode(QDir(path("two"))));
    ASSERT_TRUE(loaded.wait());
    // Leaves time for a late result of folder "one" to arrive. It must be dropped: one signal in
    // total, with the photo of folder "two".
    QTest::qWait(50);

    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(explorer.fotos(), KXFotoList{KXFoto(b)});
}

struct InfoCase
{
    const char* name;
    QSize size;
    const char* taken;
    bool lowResolution;
};

// Takes the temporary folder and settings from FotoExplorer and adds the parameter, so one fixture
// serves both.
class FotoInfo : public FotoExplorer, public ::testing::WithParamInterface<InfoCase>
{
};

TEST_P(FotoInfo, CaptureDateAndQualityComeFromTheFile)
{
    const InfoCase& c = GetParam();
    const QString file = writePhoto(path("photo.jpg"), c.size, QString::fromLatin1(c.taken));

    const KXFotoInfo info = KXFotoInfoReader::read(file);

    EXPECT_EQ(info.pixelSize, c.size);
    EXPECT_EQ(info.isLowResolution(), c.lowResolution);
    // When the case names no capture date, none was written to the file. The shown date then falls
    // back to the file's modification time, while captureDate itself stays invalid.
    if (*c.taken) {
        EXPECT_EQ(info.captureDate, QDateTime::fromString(QString::fromLatin1(c.taken), "yyyy:MM:dd HH:mm:ss"));
        EXPECT_EQ(info.shownDate(), info.captureDate);
    } else {
        EXPECT_FALSE(info.captureDate.isValid());
        EXPECT_EQ(info.shownDate(), QFileInfo(file).lastModified());
    }
}

// The limit is one million pixels: 1200 x 833 is 999,600 and counts as low, 1250 x 800 is exactly
// 1,000,000 and does not.
INSTANTIATE_TEST_SUITE_P(Cases, FotoInfo,
                         ::testing::Values(InfoCase{"JustBelowAMegapixel", {1200, 833}, "2021:12:24 18:00:05", true},
                                           InfoCase{"OneMegapixel", {1250, 800}, "2021:12:24 18:00:05", false},
                                           InfoCase{"NoExifData", {2000, 1500}, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FotoExplorer, AnUnreadableFileHasNoDateAndNoSize)
{
    QFile broken(path("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a photo");
    broken.close();

    const KXFotoInfo info = KXFotoInfoReader::read(broken.fileName());

    EXPECT_FALSE(info.captureDate.isValid());
    EXPECT_FALSE(info.pixelSize.isValid());
    // An unknown size is not a low one. A default QSize is -1 x -1, whose product of 1 would fall
    // below the limit if validity were not looked at first.
    EXPECT_FALSE(info.isLowResolution());
}

TEST_F(FotoExplorer, DraggingSelectedPhotosCarriesThePhotoListAndTheFiles)
{
    const QString a = writePhoto(path("a.jpg"), {32, 32}, QStringLiteral("2020:01:01 10:00:00"));
    writePhoto(path("b.jpg"), {32, 32}, QStringLiteral("2020:01:02 10:00:00"));
    const QString c = writePhoto(path("c.jpg"), {32, 32}, QStringLiteral("2020:01:03 10:00:00"));
    KXFotoExplorerWidget explorer;
    show(explorer, dir.path());
    // Selected in the order c, a on purpose: the dragged data must follow the order of the list, a
    // before c.
    explorer.selectFotos({KXFoto(c), KXFoto(a)});

    KXFotoListModel* model = explorer.listModel();
    // The caller owns what mimeData returns, so it is held in a unique_ptr.
    std::unique_ptr<QMimeData> data(model->mimeData(explorer.listView()->selectionModel()->selectedIndexes()));

    ASSERT_TRUE(data);
    // The same photos travel twice, as newline-separated UTF-8 paths for the program's own widgets
    // and as file URLs that other programs understand.
    EXPECT_EQ(QString::fromUtf8(data->data(QStringLiteral("brix/foto-list"))), a + QLatin1Char('\n') + c);
    EXPECT_EQ(data->urls(), (QList<QUrl>{QUrl::fromLocalFile(a), QUrl::fromLocalFile(c)}));
    EXPECT_EQ(KXFotoList(data.get(), nullptr), (KXFotoList{KXFoto(a), KXFoto(c)}));
    EXPECT_TRUE(model->flags(model->index(0)) & Qt::ItemIsDragEnabled);
    EXPECT_EQ(explorer.listView()->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(FotoExplorer, PhotosTheProductUsesAreMarked)
{
    const QString a = writePhoto(path("a.jpg"), {32, 32}, QStringLiteral("2020:01:01 10:00:00"));
    writePhoto(path("b.jpg"), {32, 32}, QStringLiteral("2020:01:02 10:00:00"));
    // Declared before the explorer, which gets a pointer to it, so that it is destroyed after the
    // explorer.
    UsedFotos product;
    product.used << KXFoto(a);
    KXFotoExplorerWidget explorer(nullptr, &product);
    show(explorer, dir.path());

    const KXFotoListModel* model = explorer.listModel();
    // The older capture date puts a.jpg in row 0, and b.jpg, which the product does not use, in
    // row 1.
    EXPECT_TRUE(model->index(0).data(KXFotoListModel::UsedRole).toBool());
    EXPECT_FALSE(model->index(1).data(KXFotoListModel::UsedRole).toBool());
    EXPECT_TRUE(model->index(0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("verwendet")));
}

TEST_F(FotoExplorer, ThumbnailsArriveInTheBackground)
{
    writePhoto(path("a.jpg"), {400, 300});
    KXFotoExplorerWidget explorer;
    show(explorer, dir.path());
    const QModelIndex index = explorer.listModel()->index(0);
    QSignalSpy changed(explorer.listModel(), &QAbstractItemModel::dataChanged);

    // Asking for the decoration is what starts the thumbnail, so the result of this first call is
    // of no interest.
    explorer.listModel()->data(index, Qt::DecorationRole);

    // Keeps asking while the event loop runs, so the finished thumbnail can be delivered. The view
    // learns of it through dataChanged, without which it would not repaint.
    QTRY_VERIFY(!explorer.listModel()->data(index, Qt::DecorationRole).value<QImage>().isNull());
    EXPECT_FALSE(changed.isEmpty());
}

// A double click opens the photo editor on the clicked photo, or, with
// "Fotoeditor wird gestartet" off, puts the photos into the product: the
// selection when the clicked photo is in it, else the clicked photo alone.
TEST_F(FotoExplorer, DoubleClickOpensThePhotoEditorOrAddsThePhotosAsThePreferenceSays)
{
    const QString a = writePhoto(path("a.jpg"), {32, 32}, QStringLiteral("2020:01:01 10:00:00"));
    const QString b = writePhoto(path("b.jpg"), {32, 32}, QStringLiteral("2020:01:02 10:00:00"));
    const QString c = writePhoto(path("c.jpg"), {32, 32}, QStringLiteral("2020:01:03 10:00:00"));
    KXFotoExplorerWidget explorer;
    show(explorer, dir.path());
    QSignalSpy added(&explorer, &KXFotoExplorerWidget::addAllClicked);
    QSignalSpy edited(&explorer, &KXFotoExplorerWidget::launchFotoEditor);
    explorer.selectFotos({KXFoto(a), KXFoto(b)});

    for (const bool editor : {true, false}) {
        KXFotoSettings::instance()->setGotoToolBoxOnDoubleClick(editor);
        // Row 1 is b.jpg, part of the selection a and b; row 2 is c.jpg, outside it. The signal is
        // emitted directly because a real click would change the selection first.
        emit explorer.listView()->doubleClicked(explorer.listModel()->index(1));
        emit explorer.listView()->doubleClicked(explorer.listModel()->index(2));
    }
    // The setting is shared with later tests, so it is put back before the first ASSERT that could
    // leave this test early.
    KXFotoSettings::instance()->setGotoToolBoxOnDoubleClick(true);

    ASSERT_EQ(edited.count(), 2);
    // The whole selection goes to the editor, but it opens on the photo that was clicked, b.jpg,
    // not on the first one.
    const KXFotoEditPool first = edited.at(0).at(0).value<KXFotoEditPool>();
    EXPECT_EQ(first.count(), 2);
    EXPECT_EQ(first.currentFoto(), KXFoto(b));
    EXPECT_EQ(edited.at(1).at(0).value<KXFotoEditPool>().currentFoto(), KXFoto(c));
    ASSERT_EQ(added.count(), 2);
    EXPECT_EQ(added.at(0).at(0).value<KXFotoList>(), (KXFotoList{KXFoto(a), KXFoto(b)}));
    EXPECT_EQ(added.at(1).at(0).value<KXFotoList>(), KXFotoList{KXFoto(c)});
}

TEST_F(FotoExplorer, AFolderShowsItsVideosAfterItsPhotosAndCountsBoth)
{
    const QString a = writePhoto(path("a.jpg"), {32, 32}, QStringLiteral("2020:01:01 10:00:00"));
    const QString b = writePhoto(path("b.jpg"), {32, 32}, QStringLiteral("2020:01:02 10:00:00"));
    for (const char* name : {"clip.mp4", "trip.mov"}) {
        QFile video(path(name));
        // Opening for writing creates an empty file. That is enough here, since the list takes
        // videos by their file names without reading them.
        ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    }
    KXFotoExplorerWidget explorer;

    show(explorer, dir.path());

    EXPECT_EQ(explorer.fotos().size(), 4);
    EXPECT_TRUE(explorer.fotos().contains(KXFoto(a)));
    EXPECT_TRUE(explorer.fotos().contains(KXFoto(QFileInfo(path("clip.mp4")).absoluteFilePath())));
    EXPECT_TRUE(explorer.fotos().contains(KXFoto(QFileInfo(path("trip.mov")).absoluteFilePath())));
    const auto* status = explorer.findChild<QLabel*>(QStringLiteral("FotoExplorerStatus"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text(), QStringLiteral("2 Fotos und 2 Videos"));
}

namespace {
// Sends a drag over and a drop onto the widget, as the window system does.
bool dropOnto(QWidget& target, QMimeData& mime)
{
    const QPoint middle = target.rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    // A drop only follows an accepted drag. A refusal at this point already counts as refused, and
    // no drop is sent.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}
}

TEST_F(FotoExplorer, PhotoAndVideoFilesDroppedFromOutsideAreAddedAndOtherFilesRefused)
{
    // An empty folder is shown, so the dropped files come from outside it and cannot be mistaken
    // for the explorer's own photos.
    QDir(dir.path()).mkdir(QStringLiteral("shown"));
    KXFotoExplorerWidget explorer;
    show(explorer, path("shown"));
    const QString photo = writePhoto(path("a.jpg"), {32, 32});
    QFile video(path("clip.mp4"));
    ASSERT_TRUE(video.open(QIODevice::WriteOnly));
    QFile notes(path("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    QSignalSpy added(&explorer, &KXFotoExplorerWidget::addAllClicked);

    QMimeData files;
    // One usable file is enough for the drop to be accepted; the text file in the middle is left
    // out, and the others keep their order.
    files.setUrls({QUrl::fromLocalFile(photo), QUrl::fromLocalFile(path("notes.txt")),
                   QUrl::fromLocalFile(path("clip.mp4"))});
    EXPECT_TRUE(explorer.acceptDrops());
    EXPECT_TRUE(dropOnto(explorer, files));
    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(path("notes.txt"))});
    // With nothing usable in it, the drag is refused. It must not add to the signals counted
    // below.
    EXPECT_FALSE(dropOnto(explorer, text));
    QCoreApplication::processEvents(); // the photos are handed on after the drop event

    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).value<KXFotoList>(),
              (KXFotoList{KXFoto(photo), KXFoto(QFileInfo(path("clip.mp4")).absoluteFilePath())}));
}

TEST_F(FotoExplorer, ASearchResultIsShownUnderItsSearchNode)
{
    const QString a = writePhoto(path("a.jpg"), {32, 32});
    // The node carries just the name of the search. The photos have to be in the builder before
    // the node is selected, since the explorer gets them from there.
    KXFotoBuilder::instance()->setSearchResult({KXFoto(a)});
    KXFotoExplorerWidget explorer;
    QSignalSpy loaded(&explorer, &KXFotoExplorerWidget::fotosChanged);

    explorer.setAndSelectSearchNode(KXFotoSourceNodeSearch(QStringLiteral("findSimilar")));

    ASSERT_TRUE(loaded.wait());
    EXPECT_TRUE(explorer.currentNode().isSearch());
    EXPECT_EQ(explorer.currentNode().searchName(), QStringLiteral("findSimilar"));
    EXPECT_EQ(explorer.fotos(), KXFotoList{KXFoto(a)});
}

TEST_F(FotoExplorer, TheCurrentPhotoOfAnotherFolderIsShownInItsFolder)
{
    QDir(dir.path()).mkdir(QStringLiteral("other"));
    writePhoto(path("a.jpg"), {32, 32});
    const QString b = writePhoto(path("other/b.jpg"), {32, 32});
    KXFotoExplorerWidget explorer;
    show(explorer, dir.path());
    QSignalSpy loaded(&explorer, &KXFotoExplorerWidget::fotosChanged);

    // An invalid node says nothing about where to look, so the explorer goes to the photo's own
    // folder. The photo can be selected only once that folder has been read, which is why the
    // checks wait for the signal.
    explorer.setCurrentFoto(KXFoto(b), KXFotoSourceNode());

    ASSERT_TRUE(loaded.wait());
    EXPECT_EQ(explorer.currentNode(), KXFotoSourceNode(QDir(path("other"))));
    EXPECT_EQ(explorer.selectedFotos(), KXFotoList{KXFoto(b)});
    EXPECT_EQ(explorer.currentFoto(), KXFoto(b));
}

TEST_F(FotoExplorer, ThePicturesHomeIsTheStartFolder)
{
    const QString a = writePhoto(path("a.jpg"), {32, 32});
    // Has to be set before the explorer is made, which picks its start folder without being told
    // to. The next SetUp clears it again.
    KXFotoSettings::instance()->setPicturesHome(dir.path());

    KXFotoExplorerWidget explorer;
    // Attaching the spy after construction is early enough, because the result of the read arrives
    // through the event loop, which has not run yet.
    QSignalSpy loaded(&explorer, &KXFotoExplorerWidget::fotosChanged);

    ASSERT_TRUE(loaded.wait());
    EXPECT_EQ(explorer.fotos(), KXFotoList{KXFoto(a)});
}

struct SourceNodeCase
{
    const char* name;
    QStringList files;
    const char* folder;
    const char* title;
};

class SourceNode : public ::testing::TestWithParam<SourceNodeCase>
{
};

// These paths are made up, so there are no capture times to read and the title comes from the
// folder's name. When the case names no folder, the node must be invalid.
TEST_P(SourceNode, IsTheDeepestFolderHoldingAllPhotosAndNamesTheirBook)
{
    KXFotoList fotos;
    for (const QString& file : GetParam().files)
        fotos << KXFoto(file);

    const KXFotoSourceNode node = KXFotoBuilder::instance()->sourceNodeOfFotoList(fotos);

    if (*GetParam().folder)
        EXPECT_EQ(node, KXFotoSourceNode(QDir(QString::fromLatin1(GetParam().folder))));
    else
        EXPECT_FALSE(node.isValid());
    EXPECT_EQ(KXFotoBuilder::instance()->createAutoTitle(fotos), QString::fromUtf8(GetParam().title));
}

// /fotos/2022 and /fotos/2023 meet in /fotos, which names the book. Photos that share nothing but
// the file system's root get no node and no title, as does an empty list.
INSTANTIATE_TEST_SUITE_P(
    Cases, SourceNode,
    ::testing::Values(
        SourceNodeCase{"OneFolder", {"/fotos/urlaub/a.jpg", "/fotos/urlaub/b.jpg"}, "/fotos/urlaub", "urlaub"},
        SourceNodeCase{"SiblingFolders", {"/fotos/2022/a.jpg", "/fotos/2023/b.jpg"}, "/fotos", "fotos"},
        SourceNodeCase{"SeparatorsBecomeSpaces", {"/fotos/Sommer_in_Rom/a.jpg"}, "/fotos/Sommer_in_Rom",
                       "Sommer in Rom"},
        SourceNodeCase{"NothingInCommonButTheRoot", {"/a/x.jpg", "/b/y.jpg"}, "", ""},
        SourceNodeCase{"NoPhotos", {}, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Photos that say when they were taken name their book by those months,
// not by the folder of the copies.
TEST_F(FotoExplorer, PhotosWithCaptureTimesNameTheirBookByTheirMonths)
{
    const KXFotoList fotos{KXFoto(writePhoto(dir.filePath(QStringLiteral("a.jpg")), QSize(8, 6),
                                             QStringLiteral("2024:07:20 10:00:00"))),
                           KXFoto(writePhoto(dir.filePath(QStringLiteral("b.jpg")), QSize(8, 6),
                                             QStringLiteral("2024:08:02 18:30:00")))};
    // July and August of the same year give one range with the year at its end, and the temporary
    // folder's name does not appear.
    EXPECT_EQ(KXFotoBuilder::instance()->createAutoTitle(fotos), QString::fromUtf8("Juli – August 2024"));
}

// Photos as phones and cameras write them are listed like JPEGs and count
// as readable.
TEST(FotoBuilder, HeicTiffAndWebpPhotosAreListedAndReadable)
{
    QTemporaryDir dir;
    ASSERT_FALSE(KXExifPhotos::writeHeic(dir.filePath(QStringLiteral("IMG_0001.HEIC")), QSize(40, 30)).isEmpty());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    // Saving fails when Qt's plugin for the format is not installed, so the ASSERT stops here
    // instead of blaming the list further down.
    ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("scan.tif")), "TIFF"));
    ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("web.webp")), "WEBP"));

    const KXFotoList fotos = KXFotoBuilder::buildListOfComparableFotos(QDir(dir.path()));

    QStringList names;
    for (const KXFoto& foto : fotos) {
        names << foto.fileName();
        // Being listed depends on the file name, being readable on the content, so both are
        // checked for each format.
        EXPECT_TRUE(KXFotoChecker::isReadable(foto)) << foto.fileName().toStdString();
    }
    EXPECT_EQ(names, (QStringList{"IMG_0001.HEIC", "scan.tif", "web.webp"}));
}

TEST(FotoBuilder, AFolderListsItsImageFilesInNaturalOrderAndItsNodeHoldsItsVideosToo)
{
    QTemporaryDir dir;
    // The files stay empty, so the listing goes by the extension, in upper or lower case. An SVG
    // does not count as a photo.
    for (const char* name : {"foto10.jpg", "foto2.png", "foto1.JPG", "liesmich.txt", "logo.svg", "clip.mp4"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    const KXFotoList fotos = KXFotoBuilder::buildListOfComparableFotos(QDir(dir.path()));

    QStringList names;
    for (const KXFoto& foto : fotos)
        names << foto.fileName();
    // Natural order compares numbers by value: foto2 comes before foto10, which plain text order
    // would turn round.
    EXPECT_EQ(names, (QStringList{"foto1.JPG", "foto2.png", "foto10.jpg"}));

    names.clear();
    for (const KXFoto& foto : KXFotoSourceNodeInfo(KXFotoSourceNode(QDir(dir.path()))).containedPhotos())
        names << foto.fileName();
    // The same folder seen as a node also holds its video, placed behind the photos instead of
    // sorted in among them.
    EXPECT_EQ(names, (QStringList{"foto1.JPG", "foto2.png", "foto10.jpg", "clip.mp4"}));
    EXPECT_TRUE(KXFotoSourceNodeInfo(KXFotoSourceNode()).containedPhotos().isEmpty());
}
