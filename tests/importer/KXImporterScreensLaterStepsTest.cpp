// The importer's steps after the first: the copies grouped into events and
// moved into their folders, the rating, the last step, and what a failed
// copy leaves.
#include "KXImporterScreensFixture.h"

#include "KXAlreadyImportedFotosRegistry.h"
#include "KXAutomaticRanking.h"
#include "KXClusterInfoOverlay.h"
#include "KXFotoSourceControllerLocalFiles.h"
#include "KXFotoSourceControllerRegistry.h"
#include "KXImportCopyRun.h"
#include "KXImportEventGrouping.h"
#include "KXImporterEventListModel.h"
#include "KXImporterEventListView.h"
#include "KXImporterMainWindow.h"
#include "KXImporterScreenConfigureClusters.h"
#include "KXImporterScreenConfigureRating.h"
#include "KXImporterScreenFinish.h"
#include "KXImporterSettings.h"
#include "KXLabel.h"
#include "KXLogger.h"
#include "KXPromptScript.h"
#include "KXVideoDecoderRegistry.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// One grouping to try: capture times in seconds and the number of photos expected in each event,
// earliest event first. The times may come in any order.
struct GroupingCase
{
    const char* name;
    QList<qint64> epochs;
    // 0: group by the usual threshold 5.75.
    int wantedCount;
    QList<int> eventSizes;
};

class KXImportEventGroupingTest : public ::testing::TestWithParam<GroupingCase>
{
};

TEST_P(KXImportEventGroupingTest, PhotosOfOneOutingStayTogetherAndCountsCutTheLargestDistances)
{
    const GroupingCase& c = GetParam();
    QList<KXImportEventGrouping::Entry> entries;
    // The paths are made up, because each entry brings its capture time along and no picture has
    // to exist.
    for (int i = 0; i < c.epochs.size(); ++i)
        entries.append({KXFoto(QStringLiteral("/card/%1.jpg").arg(i)), c.epochs.at(i)});
    KXImportEventGrouping grouping;
    grouping.setThreshold(5.75);
    grouping.setEntries(entries);
    // Asked for after the entries are set, because the count is limited by the number of photos:
    // five events wanted from two photos give two.
    if (c.wantedCount > 0)
        grouping.setCount(c.wantedCount);

    QList<int> sizes;
    for (const KXFotoList& event : grouping.events())
        sizes << event.size();
    EXPECT_EQ(sizes, c.eventSizes);
    const QStringList names = grouping.names();
    // The names become folder names in the target, so two events sharing one would end up in the
    // same folder.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), grouping.count()) << "event names are distinct";
    if (c.wantedCount > 0) {
        // The threshold found for the count gives the same grouping again.
        KXImportEventGrouping again;
        // Goes the opposite way to the first grouping, from threshold to count. This keeps the two
        // settings in step, whichever of them was given first.
        again.setThreshold(grouping.threshold());
        again.setEntries(entries);
        EXPECT_EQ(again.count(), grouping.count());
    }
}

// Local times, so that the calendar days are those of the machine's zone.
qint64 localEpoch(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2023, 6, day), QTime(hour, minute, second)).toSecsSinceEpoch();
}

// Eight in the morning leaves room within the day: 5010 seconds later it is still 1 June, while
// 90000 seconds, or 25 hours, lead to nine o'clock on 2 June.
const qint64 DAY_ONE = localEpoch(1, 8, 0);

// Photos of outings on consecutive days from nine o'clock, taken 10, 25,
// 50 and 35 minutes apart in turn.
QList<qint64> outings(const QList<int>& photosPerDay)
{
    // Four gaps add up to two hours. Seventeen photos have sixteen gaps and so run from 9:00 to
    // 17:00. The longest gap, 50 minutes or 3000 seconds, stays below the 3770 seconds that the
    // usual threshold allows, so only the night parts the outings.
    const int gapsInMinutes[] = {10, 25, 50, 35};
    QList<qint64> epochs;
    for (int day = 0; day < photosPerDay.size(); ++day) {
        qint64 taken = localEpoch(1 + day, 9, 0);
        for (int i = 0; i < photosPerDay.at(day); ++i) {
            epochs << taken;
            taken += 60 * gapsInMinutes[i % 4];
        }
    }
    return epochs;
}

// Photos at even distances from the morning of the first day on. Twenty of them three seconds
// apart span 57 seconds.
QList<qint64> burst(int photos, int secondsApart)
{
    QList<qint64> epochs;
    for (int i = 0; i < photos; ++i)
        epochs << DAY_ONE + i * secondsApart;
    return epochs;
}

// In MidnightStartsANewEvent only 15 minutes lie between 23:50 and 0:05, far below the threshold,
// so it is the change of day that cuts. In CountCutsLargestGaps the distances are 10, 4990, 10 and
// 84990 seconds. Two events need one cut, which falls on the largest and gives 4 and 1, although
// the threshold would also have cut at 4990. CountOfOne shows that a wanted count reaches across
// midnight: three photos on three days become one event.
INSTANTIATE_TEST_SUITE_P(
    Screens, KXImportEventGroupingTest,
    ::testing::Values(
        GroupingCase{"ThreeDaysOfOutings", outings({17, 17, 16}), 0, {17, 17, 16}},
        GroupingCase{"BurstWithinAMinute", burst(20, 3), 0, {20}},
        GroupingCase{"OnePhoto", {DAY_ONE}, 0, {1}},
        // e^5.75 units of twelve seconds: 3770 s stay together, 3771 s part.
        GroupingCase{"GapJustBelowThreshold", {DAY_ONE, DAY_ONE + 3770}, 0, {2}},
        GroupingCase{"GapJustAboveThreshold", {DAY_ONE, DAY_ONE + 3771}, 0, {1, 1}},
        GroupingCase{"HoursApartInOneDay", {localEpoch(1, 9, 0), localEpoch(1, 9, 30), localEpoch(1, 14, 0)}, 0,
                     {2, 1}},
        GroupingCase{"MidnightStartsANewEvent", {localEpoch(1, 23, 40), localEpoch(1, 23, 50), localEpoch(2, 0, 5)}, 0,
                     {2, 1}},
        GroupingCase{"UnsortedInput", {DAY_ONE + 86400, DAY_ONE, DAY_ONE + 60}, 0, {2, 1}},
        GroupingCase{"CountCutsLargestGaps", {DAY_ONE, DAY_ONE + 10, DAY_ONE + 5000, DAY_ONE + 5010, DAY_ONE + 90000},
                     2, {4, 1}},
        GroupingCase{"CountOfOne", {DAY_ONE, DAY_ONE + 86400, DAY_ONE + 2 * 86400}, 1, {3}},
        GroupingCase{"CountAbovePhotosIsClamped", {DAY_ONE, DAY_ONE + 1}, 5, {1, 1}}),
    [](const ::testing::TestParamInfo<GroupingCase>& info) { return std::string(info.param.name); });

// Numbers of photos and videos in one event, with the text expected in its header.
struct EventSizeCase
{
    int photos;
    int videos;
    QString text;
};

class KXImporterEventSizeTextTest : public ::testing::TestWithParam<EventSizeCase>
{
};

TEST_P(KXImporterEventSizeTextTest, HeadersCountPhotosAndVideosInGerman)
{
    EXPECT_EQ(KXImporterEventListModel::eventSizeText(GetParam().photos, GetParam().videos), GetParam().text);
}

// The singular stands for exactly one. A kind with the count zero is left out, so 0 and 1 give
// only the video, while 3 and 1 give both parts with a comma between them.
INSTANTIATE_TEST_SUITE_P(Screens, KXImporterEventSizeTextTest,
                         ::testing::Values(EventSizeCase{1, 0, QStringLiteral("1 Foto")},
                                           EventSizeCase{2, 0, QStringLiteral("2 Fotos")},
                                           EventSizeCase{0, 1, QStringLiteral("1 Video")},
                                           EventSizeCase{0, 2, QStringLiteral("2 Videos")},
                                           EventSizeCase{3, 1, QStringLiteral("3 Fotos, 1 Video")}));

TEST(KXImporterClustersScreenTest, CopiesAreGroupedCountedAndMovedIntoFreshEventFolders)
{
    KXImporterScreensFixture f;
    // Both settings live in an object shared by all tests, so a test that depends on them sets
    // them itself before the second step is reached.
    KXImporterSettings::instance()->setClusteringThreshold(5.75);
    KXImporterSettings::instance()->setApplyClustering(true);
    f.addPhotos({QStringLiteral("2023:06:01 10:00:00"), QStringLiteral("2023:06:01 10:02:00"),
                 QStringLiteral("2023:06:03 18:00:00")});
    f.showSource();
    KXImporterScreenConfigureClusters* clusters = f.importAll();
    ASSERT_NE(clusters, nullptr);

    EXPECT_EQ(clusters->countLabel()->text(), QStringLiteral("2 Ereignisse"));
    // The tooltip shows the power behind the threshold: e to 5.75 is about 314.191. Times twelve
    // seconds, this is the gap of some 3770 seconds at which events part.
    EXPECT_EQ(clusters->countLabel()->toolTip(), QStringLiteral("Ereignisschwellwert ln(314.191)"));
    // The pictures beside the slider ask for one event less or more.
    ASSERT_FALSE(clusters->fewerEventsPicture()->pixmap(Qt::ReturnByValue).isNull());
    ASSERT_FALSE(clusters->moreEventsPicture()->pixmap(Qt::ReturnByValue).isNull());
    // The two photos two minutes apart and the one two days later start as two events. One click
    // joins them all, and the click on the other picture brings the second event back.
    QTest::mouseClick(clusters->fewerEventsPicture(), Qt::LeftButton);
    EXPECT_EQ(clusters->countLabel()->text(), QStringLiteral("1 Ereignis"));
    QTest::mouseClick(clusters->moreEventsPicture(), Qt::LeftButton);
    EXPECT_EQ(clusters->countLabel()->text(), QStringLiteral("2 Ereignisse"));

    // A folder of an event's name exists already: it is left alone.
    const QStringList names = clusters->grouping().names();
    ASSERT_EQ(names.size(), 2);
    // Takes the first event's name before the copies are moved. The file put inside shows later
    // whether anything was added to that folder or removed from it.
    ASSERT_TRUE(f.target.mkpath(names.first()));
    writeBytes(f.target.filePath(names.first() + QStringLiteral("/old.txt")), "old");
    f.window->next();
    EXPECT_NE(f.window->currentScreen(), clusters);

    const QStringList folders = f.target.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Three folders for two events: the one that was there before, a fresh one under another name
    // for the first event, and that of the second event.
    EXPECT_EQ(folders.size(), 3);
    EXPECT_EQ(QDir(f.target.filePath(names.first())).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});
    int copies = 0;
    for (const QString& folder : folders) {
        // Goes through all folders because the fresh folder's name is not known here. The copies
        // keep their file names, which leads each one back to its source for the comparison.
        for (const QFileInfo& copy : QDir(f.target.filePath(folder)).entryInfoList({QStringLiteral("*.JPG")})) {
            ++copies;
            EXPECT_EQ(fileBytes(copy.filePath()),
                      fileBytes(f.source.filePath(copy.fileName())));
        }
    }
    EXPECT_EQ(copies, 3);
}

// While the copy runs, its progress stands beside the screen's heading.
TEST(KXImporterClustersScreenTest, TheCopysProgressStandsBesideTheHeading)
{
    KXImporterScreensFixture f;
    f.addPhotos({QStringLiteral("2023:06:01 10:00:00")});
    f.showSource();
    ASSERT_NE(f.importAll(), nullptr);
    QLabel* heading = nullptr;
    // The heading has no accessor here and is recognised by its style property.
    for (QLabel* label : f.window->findChildren<QLabel*>())
        if (label->property("cssstyle").toString() == QLatin1String("WizardHeading"))
            heading = label;
    ASSERT_NE(heading, nullptr);
    // Positions are relative to the parent widget, so comparing the two x values means something
    // only when both share the same parent.
    EXPECT_EQ(f.window->progressFrame()->parentWidget(), heading->parentWidget());
    EXPECT_GT(f.window->progressFrame()->x(), heading->x());
}

// Showing the screen turns the photo browser back to the computer's own
// files; Next closes the open video decoders before the copies move.
TEST(KXImporterClustersScreenTest, ShowingChoosesTheLocalFilesAndNextClosesTheVideoDecoders)
{
    KXImporterScreensFixture f;
    KXImporterSettings::instance()->setApplyClustering(true);
    f.addPhotos(2);
    f.showSource();
    KXFotoSourceControllerRegistry* sources = KXFotoSourceControllerRegistry::instance();
    // Stands in for a device chosen in the photo browser. It is made current before the import, so
    // that the check further down sees a real change to the local files.
    auto* device = new KXFotoSourceController; // the registry keeps it
    sources->addController(device, 0);
    sources->setCurrentController(sources->indexOfController(device));

    KXImporterScreenConfigureClusters* clusters = f.importAll();
    ASSERT_NE(clusters, nullptr);
    EXPECT_TRUE(qobject_cast<KXFotoSourceControllerLocalFiles*>(sources->currentController()));
    bool closed = false;
    // The decoder claims a file in the target folder and has no video behind it. Its callback only
    // notes that it was asked to close.
    KXVideoDecoderRegistry::instance()->registerDecoder(f.target.filePath(QStringLiteral("clip.mp4")),
                                                        [&closed] { closed = true; });
    f.window->next();
    EXPECT_NE(f.window->currentScreen(), clusters);
    EXPECT_TRUE(closed);
    // The registry must also forget the decoder once it is closed, not just run its callback.
    EXPECT_EQ(KXVideoDecoderRegistry::instance()->openDecoders(), 0);
}

TEST(KXImporterClustersScreenTest, EventsShowUnderEditableHeadersAndARenamedEventNamesItsFolder)
{
    KXImporterScreensFixture f;
    KXImporterSettings::instance()->setClusteringThreshold(5.75);
    KXImporterSettings::instance()->setApplyClustering(true);
    f.addPhotos({QStringLiteral("2023:06:01 10:00:00"), QStringLiteral("2023:06:01 10:02:00"),
                 QStringLiteral("2023:06:03 18:00:00")});
    f.showSource();
    KXImporterScreenConfigureClusters* clusters = f.importAll();
    ASSERT_NE(clusters, nullptr);
    KXImporterEventListView* view = f.window->eventListView();
    KXImporterEventListModel* events = view->eventModel();

    // Header, two photos, header, one photo; each header in a line of its own.
    ASSERT_EQ(events->rowCount(), 5);
    // Rows count headers and photos alike: header 0 with photos 1 and 2, then header 3 with photo
    // 4. That makes five rows for three photos.
    EXPECT_EQ((QList<bool>{events->isHeader(0), events->isHeader(1), events->isHeader(2), events->isHeader(3),
                           events->isHeader(4)}),
              (QList<bool>{true, false, false, true, false}));
    EXPECT_EQ(events->index(0).data().toString(), clusters->grouping().names().at(0));
    EXPECT_EQ(events->index(0).data(KXImporterEventListModel::EventSizeRole).toInt(), 2);
    EXPECT_EQ(events->index(0).data(KXImporterEventListModel::EventSizeTextRole).toString(), QStringLiteral("2 Fotos"));
    EXPECT_EQ(events->index(3).data(KXImporterEventListModel::EventSizeTextRole).toString(), QStringLiteral("1 Foto"));
    // A selectable header would let a selection contain a row that is no photo.
    EXPECT_FALSE(events->flags(events->index(0)) & Qt::ItemIsSelectable);
    // Item views put off their layout, so it is forced here. The rectangles read below would
    // otherwise not be reliable.
    view->doItemsLayout();
    EXPECT_GT(view->visualRect(events->index(1)).top(), view->visualRect(events->index(0)).bottom());
    // Equal tops mean that the two photos of the event stand side by side, while each header has
    // its line to itself.
    EXPECT_EQ(view->visualRect(events->index(2)).top(), view->visualRect(events->index(1)).top());
    EXPECT_GT(view->visualRect(events->index(3)).top(), view->visualRect(events->index(2)).bottom());
    EXPECT_GT(view->visualRect(events->index(4)).top(), view->visualRect(events->index(3)).bottom());

    // Without grouping the view falls back to the photos alone, so three rows remain and row 0 is
    // a photo. The box is ticked again before the renaming, which needs the header back in row 0.
    clusters->applyGroupingCheckBox()->setChecked(false);
    EXPECT_EQ(view->viewType(), int(KXImporterEventListView::PlainView));
    EXPECT_EQ(events->rowCount(), 3);
    EXPECT_FALSE(events->isHeader(0));
    clusters->applyGroupingCheckBox()->setChecked(true);

    // The blanks around the name are there on purpose: the folder looked for below is named
    // without them.
    ASSERT_TRUE(events->setData(events->index(0), QStringLiteral("  Hochzeit "), Qt::EditRole));
    f.window->next();

    EXPECT_TRUE(clusters->clusterRenamed());
    EXPECT_EQ(f.copiesIn(QStringLiteral("Hochzeit")), (QStringList{QStringLiteral("IMG_0000.JPG"), QStringLiteral("IMG_0001.JPG")}));
}

// A folder made by the failed attempt counts as the event's own and is used again, unlike a folder
// that stood in the target before the import. If every attempt made fresh folders, each retry
// would leave more of them behind.
TEST(KXImporterClustersScreenTest, RetryAfterAFailedMoveReusesTheEventFolders)
{
    KXImporterScreensFixture f;
    KXImporterSettings::instance()->setClusteringThreshold(5.75);
    KXImporterSettings::instance()->setApplyClustering(true);
    f.addPhotos({QStringLiteral("2023:06:01 10:00:00"), QStringLiteral("2023:06:03 18:00:00")});
    f.showSource();
    KXImporterScreenConfigureClusters* clusters = f.importAll();
    ASSERT_NE(clusters, nullptr);
    const QStringList names = clusters->grouping().names();
    ASSERT_EQ(names.size(), 2);
    // The second copy is held elsewhere at the first attempt.
    const QString copy = f.target.filePath(QStringLiteral("IMG_0001.JPG"));
    const QString aside = f.root.filePath(QStringLiteral("aside.JPG"));
    // Takes the file away from where the copy left it, so that moving it into its event folder
    // must fail.
    ASSERT_TRUE(QFile::rename(copy, aside));
    // Answers the question about the failed move. Retry keeps the window on this step, and the
    // next attempt starts with another press of Next.
    KXRequest::setAnswerer([](const KXPrompt&) { return KXPromptAnswer::pressed(QMessageBox::Retry); });

    f.window->next();
    ASSERT_EQ(f.window->currentScreen(), clusters);
    ASSERT_TRUE(QFile::rename(aside, copy));
    f.window->next();

    EXPECT_NE(f.window->currentScreen(), clusters);
    QStringList folders = f.target.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    folders.sort();
    QStringList expected = names;
    expected.sort();
    // Both lists are sorted, because folders come by name and events by time. Equality also rules
    // out any extra folder from the second attempt.
    EXPECT_EQ(folders, expected);
    EXPECT_EQ(f.copiesIn(names.at(0)), QStringList{QStringLiteral("IMG_0000.JPG")});
    EXPECT_EQ(f.copiesIn(names.at(1)), QStringList{QStringLiteral("IMG_0001.JPG")});
}

// The ways to leave the explanation, each run as a test of its own by the cases below.
enum class OverlayExit { CloseButton, OkButton, Escape };

struct OverlayCase
{
    const char* name;
    OverlayExit exit;
};

class KXClusterInfoOverlayTest : public ::testing::TestWithParam<OverlayCase>
{
};

// The explanation of the grouping opens from "?" over the whole window with
// its content, and once closed the mouse reaches the step beneath again.
TEST_P(KXClusterInfoOverlayTest, OpensWithItsContentAndEachWayOutLetsTheMouseGoOn)
{
    KXImporterScreensFixture f;
    KXImporterSettings::instance()->setApplyRating(false);
    f.addPhotos(2);
    f.showSource();
    KXImporterScreenConfigureClusters* clusters = f.importAll();
    ASSERT_NE(clusters, nullptr);
    KXClusterInfoOverlay* overlay = f.window->clusterInfoOverlay();
    // After a version update the explanation may have opened by itself when the step appeared.
    // Closing it first makes sure that the click on the question mark is what opens it.
    overlay->close();
    QToolButton* help = nullptr;
    for (QToolButton* button : f.window->findChildren<QToolButton*>()) {
        if (button->text() == QStringLiteral("?"))
            help = button;
    }
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);

    ASSERT_TRUE(overlay->isVisible());
    // The explanation is placed in the window's own coordinates, so covering the window means
    // having exactly its rectangle.
    EXPECT_EQ(overlay->geometry(), f.window->rect());
    EXPECT_EQ(overlay->heading()->text(),
              QStringLiteral("Mit der Ereignis-Gruppierung können Sie einfach und schnell sortieren."));
    EXPECT_EQ(overlay->description(KXClusterInfoOverlay::InfoEvents)->text(),
              QStringLiteral("Die Ereignis-Gruppierung gliedert Ihre Fotos und Videos in zeitlich zusammengehörende Ordner."));
    EXPECT_EQ(overlay->description(KXClusterInfoOverlay::InfoSlider)->text(),
              QStringLiteral("Über einen Schieberegler können Sie einstellen, wie viele Ereignisse (Ordner) Sie wünschen "
                             "und Namen dafür vergeben."));
    EXPECT_EQ(overlay->description(KXClusterInfoOverlay::InfoFolders)->text(),
              QStringLiteral("Sie finden die erstellten Ereignisse als Ordner in Ihrem in Schritt 1 angelegten "
                             "Stammverzeichnis."));
    int pictures = 0;
    // The overlay's text labels have no picture and add nothing, so the sum counts only pictures
    // that could really be loaded.
    for (QLabel* label : overlay->findChildren<QLabel*>())
        pictures += label->pixmap(Qt::ReturnByValue).isNull() ? 0 : 1;
    EXPECT_EQ(pictures, 3) << "the three pictures are bundled";
    EXPECT_EQ(overlay->okButton()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(overlay->okButton()->isVisible());
    EXPECT_TRUE(overlay->closeButton()->isVisible());
    QPushButton* next = f.button(KXImporterMainWindow::NextButton);
    // The centre of Next in window coordinates, worked out once and used twice: now the overlay
    // must be found at this point, and after closing the button itself.
    const QPoint onNext = next->mapTo(f.window.get(), next->rect().center());
    EXPECT_TRUE(overlay->isAncestorOf(f.window->childAt(onNext))) << "the explanation lies over the step";

    switch (GetParam().exit) {
    case OverlayExit::CloseButton:
        QTest::mouseClick(overlay->closeButton(), Qt::LeftButton);
        break;
    case OverlayExit::OkButton:
        QTest::mouseClick(overlay->okButton(), Qt::LeftButton);
        break;
    case OverlayExit::Escape:
        // The key goes to the window and not to the overlay, so the window has to pass it on as
        // closing the explanation, without closing itself.
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
        break;
    }
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_TRUE(f.window->isVisible()) << "Escape never closes the window";

    // What the mouse finds at "Weiter" is the button itself again.
    EXPECT_EQ(f.window->childAt(onNext), next);
    ASSERT_EQ(next->text(), QStringLiteral("Weiter"));
    // A real click and not a call of next(), since only this shows that nothing invisible is left
    // above the button to catch the mouse.
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(f.window->currentScreen(), f.window->findChild<KXImporterScreenConfigureRating*>());
    KXImporterSettings::instance()->setApplyRating(true);
}

INSTANTIATE_TEST_SUITE_P(Screens, KXClusterInfoOverlayTest,
                         ::testing::Values(OverlayCase{"CloseButton", OverlayExit::CloseButton},
                                           OverlayCase{"OkButton", OverlayExit::OkButton},
                                           OverlayCase{"Escape", OverlayExit::Escape}),
                         [](const ::testing::TestParamInfo<OverlayCase>& info) { return std::string(info.param.name); });

// What the desktop holds: the slideshow program, only an opener of the
// desktop (xdg-open), or neither.
enum class Installed { Slideshow, DesktopOpener, Neither };

// One state of the desktop with the Finish button's text expected for it.
struct VistrolaCase
{
    const char* name;
    Installed installed;
    // What the Finish button says it does.
    QString button;
};

class KXImporterFinishScreenTest : public ::testing::TestWithParam<VistrolaCase>
{
};

namespace {
// A program that writes its argument count and arguments into the file.
void writeRecordingProgram(const QString& path, const QString& record)
{
    // The assertions in this helper end only the helper when they fail, as they do in any function
    // outside the test body.
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The shell repeats the format for each argument, so one argument gives the number 1, a bar,
    // the argument and another bar. The text goes to a side file that is then renamed, so the
    // record appears complete or not at all and waiting for its existence is enough. The rename
    // calls mv by its full path, because the search path holds nothing but the test's own folder.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '%1.part' && /bin/mv '%1.part' '%1'\n")
                     .arg(record)
                     .toUtf8());
    script.close();
    // Without the right to execute, the file would not be found as a program in the search path.
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
}
}

// The Finish button opens the absolute target folder (with its event
// folders) in the slideshow program; without it the button offers the
// folder itself, the screen says the program is missing, and a click opens
// the folder with the desktop's opener, else says where the photos are;
// the importer stays open in every case.
TEST_P(KXImporterFinishScreenTest, OpenShowsTheAbsoluteTargetAndTheImporterStaysOpen)
{
    KXImporterScreensFixture f;
    // Only the programs of this test are found.
    QDir(f.root.path()).mkdir(QStringLiteral("bin"));
    const QString bin = f.root.filePath(QStringLiteral("bin"));
    // The search path belongs to the whole process, so its value is kept and put back after the
    // click.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.toLocal8Bit());
    const QString seen = f.root.filePath(QStringLiteral("arguments.txt"));
    // At most one of the two programs is written. In the third case the folder stays empty and
    // neither is found.
    if (GetParam().installed == Installed::Slideshow)
        writeRecordingProgram(bin + QStringLiteral("/vistrola"), seen);
    if (GetParam().installed == Installed::DesktopOpener)
        writeRecordingProgram(bin + QStringLiteral("/xdg-open"), seen);
    auto* finish = f.window->findChild<KXImporterScreenFinish*>();
    ASSERT_NE(finish, nullptr);
    // A target given relative to the working folder.
    const QString previous = QDir::currentPath();
    // With the temporary folder as working folder, the relative name Urlaub stands for a folder
    // inside it. The checks below expect this full path, so the name must be resolved before it is
    // shown or passed on.
    QDir::setCurrent(f.root.path());
    f.controller->configureSourceAndTarget(KXFotoList(), QDir(QStringLiteral("Urlaub")));
    f.window->show();
    f.window->gotoPage(finish);

    EXPECT_EQ(finish->headingText(), QStringLiteral("Fertig – Import-Vorgang erfolgreich abgeschlossen."));
    QPushButton* open = f.window->navigationBarButton(KXImporterMainWindow::FinishButton);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), GetParam().button);
    // The label holds rich text, and turning it into plain text compares the words without
    // depending on the markup.
    const QString info = QTextDocumentFragment::fromHtml(finish->infoLabel()->text()).toPlainText();
    if (GetParam().installed == Installed::Slideshow)
        EXPECT_FALSE(info.contains(QStringLiteral("nicht installiert"))) << info.toStdString();
    else
        EXPECT_EQ(info, QStringLiteral("BRIX Vistrola ist nicht installiert. Ihre Fotos und Videos liegen im Ordner „%1“.")
                            .arg(f.root.filePath(QStringLiteral("Urlaub"))));
    // The click has to come before the two lines that follow: the program is looked up in the
    // changed search path, and a relative target would mean another folder afterwards.
    QTest::mouseClick(open, Qt::LeftButton);
    QDir::setCurrent(previous);
    qputenv("PATH", path);

    const QList<KXPrompt> prompts = KXRequest::recordedPrompts();
    // With nothing to open the folder, the importer must say where the photos are, in exactly one
    // message. In the other cases a message would be one too many.
    if (GetParam().installed == Installed::Neither) {
        ASSERT_EQ(prompts.size(), 1);
        EXPECT_TRUE(prompts.first().text.contains(f.root.filePath(QStringLiteral("Urlaub"))))
            << prompts.first().text.toStdString();
    } else {
        ASSERT_TRUE(screensWaitFor([&seen] { return QFile::exists(seen); }));
        // The number in front shows that the path arrived as a single argument, absolute and not
        // split up.
        EXPECT_EQ(fileBytes(seen), QByteArray("1|") + f.root.filePath(QStringLiteral("Urlaub")).toUtf8() + "|");
        EXPECT_TRUE(prompts.isEmpty());
    }
    // Gives a closing that was only queued by the click the time to happen, so the check for the
    // open window does not come too early.
    QTest::qWait(50);
    EXPECT_TRUE(f.window->isVisible()) << "opening the photos ends the importer";
    EXPECT_EQ(f.window->currentScreen(), finish);
}

INSTANTIATE_TEST_SUITE_P(Screens, KXImporterFinishScreenTest,
                         ::testing::Values(VistrolaCase{"SlideshowInstalled", Installed::Slideshow,
                                                        QStringLiteral("Fotos in BRIX Vistrola öffnen")},
                                           VistrolaCase{"OnlyTheDesktopOpener", Installed::DesktopOpener,
                                                        QStringLiteral("Ordner mit den Fotos öffnen")},
                                           VistrolaCase{"Neither", Installed::Neither,
                                                        QStringLiteral("Ordner mit den Fotos öffnen")}),
                         [](const ::testing::TestParamInfo<VistrolaCase>& info) { return std::string(info.param.name); });

// The last step stays open after its photos were shown: closing the window
// there still writes the import's one usage line; closing it on an earlier
// step writes none.
TEST(KXImporterFinishUsageTest, ClosingTheLastStepWritesTheImportsUsageLineOnce)
{
    int usageLines = 0;
    // The connection has no receiver object that would end it, and the function counts in a local
    // variable. It must therefore be cut before the test returns.
    const auto counting = QObject::connect(KXLogger::instance(), &KXLogger::newLoggedLine, [&usageLines](const QString& line) {
        usageLines += line.startsWith(QLatin1String("KP: ")) ? 1 : 0;
    });
    {
        // The inner block also destroys the window, so a line written only on destruction would be
        // counted too.
        KXImporterScreensFixture f;
        f.window->close();
    }
    EXPECT_EQ(usageLines, 0) << "closed on the first step";
    {
        KXImporterScreensFixture f;
        auto* finish = f.window->findChild<KXImporterScreenFinish*>();
        ASSERT_NE(finish, nullptr);
        f.window->gotoPage(finish);
        f.window->close();
    }
    QObject::disconnect(counting);
    // Closing the window and then destroying it must together give one line, which rules out a
    // second one from the destruction.
    EXPECT_EQ(usageLines, 1);
}

// What happens while the rating runs: nothing, an abort that is confirmed, or an abort that is
// declined only after the rating has finished behind the question.
enum class RatingAbort { None, Confirmed, DeclinedAfterTheRatingEnded };

// The choices made on the rating step, followed by what must hold once the last step is shown.
struct RatingCase
{
    const char* name;
    bool applyRating;
    RatingAbort abort;
    bool rankingUsed;
    // Whether each photo has a sidecar file in the end. This is checked on the disk, apart from
    // what the controller reports.
    bool photosRated;
    QString finishInfo;
    bool finishAcceptIcon;
};

class KXImporterRatingScreenTest : public ::testing::TestWithParam<RatingCase>
{
};

TEST_P(KXImporterRatingScreenTest, RatingRunsOnNextAndTheLastStepFollowsByItself)
{
    const RatingCase& c = GetParam();
    KXImporterScreensFixture f;
    f.addPhotos(2);
    f.showSource();
    ASSERT_NE(f.importAll(), nullptr);
    f.window->next();
    auto* rating = qobject_cast<KXImporterScreenConfigureRating*>(f.window->currentScreen());
    ASSERT_NE(rating, nullptr);
    rating->applyRatingCheckBox()->setChecked(c.applyRating);
    QLabel* info = f.window->navigationBarLabel(KXImporterMainWindow::InfoTextLabel);
    QString infoWhileAsked;
    // Runs when the abort asks for confirmation. One case says yes at once. The other keeps the
    // question open until the ranking is done, handling events meanwhile, then notes the text
    // shown at that moment and says no.
    KXRequest::setAnswerer([&](const KXPrompt&) {
        if (c.abort == RatingAbort::Confirmed)
            return KXPromptAnswer::pressed(QMessageBox::Yes);
        screensWaitFor([rating] { return rating->ranking()->executionStatus() == KXAutomaticRanking::Done; });
        infoWhileAsked = info->text();
        return KXPromptAnswer::pressed(QMessageBox::No);
    });

    f.window->next();
    if (c.abort != RatingAbort::None) {
        // The rating works on after next() has returned, which is what leaves room for an abort
        // here.
        EXPECT_EQ(f.window->currentScreen(), rating) << "the rating runs while the screen stays";
        f.controller->cancelOperation();
    }
    // No further Next is pressed: the end of the rating, its abort or its being switched off must
    // each lead to the last step.
    ASSERT_TRUE(screensWaitFor([&f] { return f.window->findChild<KXImporterScreenFinish*>() == f.window->currentScreen(); }));

    EXPECT_EQ(f.controller->rankingUsed(), c.rankingUsed);
    int sidecars = 0;
    // Searches the subfolders as well, because the copies may already lie in their event folders.
    // A sidecar carries the photo's full name with .xmp after it.
    for (QDirIterator it(f.target.path(), {QStringLiteral("*.JPG.xmp")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext(); it.next())
        ++sidecars;
    // Two photos give two sidecars or none. After a confirmed abort none may be left, even though
    // the rating had already begun.
    EXPECT_EQ(sidecars, c.photosRated ? 2 : 0);
    if (c.abort == RatingAbort::DeclinedAfterTheRatingEnded) {
        EXPECT_EQ(infoWhileAsked, QStringLiteral("Ihre Fotos wurden erfolgreich bewertet."));
    }
    EXPECT_EQ(info->text(), c.finishInfo);
    QLabel* acceptIcon = f.window->navigationBarLabel(KXImporterMainWindow::AcceptIconLabel);
    EXPECT_EQ(acceptIcon->isVisibleTo(f.window.get()), c.finishAcceptIcon);
    // Shown, it shows its mark.
    EXPECT_FALSE(acceptIcon->pixmap(Qt::ReturnByValue).isNull());
    KXImporterSettings::instance()->setApplyRating(true);
}

// RatingOn and AbortDeclinedAfterTheRatingEnded both leave rated photos but end with different
// texts. In the second the success was already told while the question was open, so the last step
// only asks how to go on and shows no mark.
INSTANTIATE_TEST_SUITE_P(
    Screens, KXImporterRatingScreenTest,
    ::testing::Values(
        RatingCase{"RatingOn", true, RatingAbort::None, true, true,
                   QStringLiteral("Ihre Fotos wurden erfolgreich bewertet."), true},
        RatingCase{"RatingOff", false, RatingAbort::None, false, false, QStringLiteral("Wie möchten Sie fortfahren?"),
                   false},
        RatingCase{"AbortConfirmed", true, RatingAbort::Confirmed, false, false,
                   QStringLiteral("Wie möchten Sie fortfahren?"), false},
        RatingCase{"AbortDeclinedAfterTheRatingEnded", true, RatingAbort::DeclinedAfterTheRatingEnded, true, true,
                   QStringLiteral("Wie möchten Sie fortfahren?"), false}),
    [](const ::testing::TestParamInfo<RatingCase>& info) { return std::string(info.param.name); });

// Follows a partly failed copy to the end: the heading and the list on the second step, the
// registry, and the closing words of the last step.
TEST(KXImporterFailureScreensTest, FailedFilesAreListedRegisteredNeverAndTheFinishSaysSo)
{
    KXImporterScreensFixture f;
    f.addPhotos(3);
    f.showSource();
    // Shared, because the function handed to the copier keeps its own hold on the counter and can
    // be copied without starting a second count.
    auto writes = std::make_shared<int>(0);
    // The disk is full from the second file on.
    f.controller->importMapping()->copier().setWriteFunction([writes](int fd, const char* data, size_t size) -> ssize_t {
        // Counts calls and not files. The first file is small enough to pass in the first call,
        // and every call after it fails, which gives two failed files out of three.
        if (++*writes >= 2) {
            // A failed write returns -1 and leaves its reason in errno, so the replacement has to
            // do the same to look like a full disk.
            errno = ENOSPC;
            return -1;
        }
        return ::write(fd, data, size);
    });
    KXImporterScreenConfigureClusters* clusters = f.importAll();
    // Failed files do not keep the copy from counting as complete, so the second step is reached
    // and can report them.
    ASSERT_NE(clusters, nullptr);

    EXPECT_EQ(f.window->headingText(), QStringLiteral("2 von 3 Dateien konnten nicht kopiert werden."));
    const QString list = f.window->navigationBarLabel(KXImporterMainWindow::InfoTextLabel)->text();
    EXPECT_FALSE(list.contains(QStringLiteral("IMG_0000.JPG")));
    EXPECT_TRUE(list.contains(QStringLiteral("IMG_0001.JPG")));
    EXPECT_TRUE(list.contains(QStringLiteral("IMG_0002.JPG")));
    // Only the file that arrived counts as imported. If the failed ones were registered too, the
    // next import would hide them as already done.
    EXPECT_TRUE(KXAlreadyImportedFotosRegistry::instance()->contains(f.photos.at(0)));
    EXPECT_FALSE(KXAlreadyImportedFotosRegistry::instance()->contains(f.photos.at(1)));
    EXPECT_FALSE(KXAlreadyImportedFotosRegistry::instance()->contains(f.photos.at(2)));

    // With the rating off, the second Next below goes straight on to the last step instead of
    // starting a rating that would have to be waited for.
    KXImporterSettings::instance()->setApplyRating(false);
    f.window->next();
    f.window->next();
    EXPECT_EQ(f.window->currentScreen(), f.window->findChild<KXImporterScreenFinish*>());
    EXPECT_EQ(f.window->headingText(), QStringLiteral("Fertig – Import-Vorgang mit Fehlern abgeschlossen."));
    // Switches the rating on again for the tests that follow, as the setting outlives this window.
    KXImporterSettings::instance()->setApplyRating(true);
}
}
