/*
 * Exercises the track list for legacy maps, which reports edits but leaves applying them to its
 * listener. No listener is connected here, so the map keeps its two tracks whatever the list
 * sends. Selecting an area or changing its content reloads the rows after a delay, so the tests
 * wait before they count. File dialogs and error messages are answered by a script whose shared
 * state is cleared before and after every test.
 */
#include "KXAreaClipart.h"
#include "KXAreaLocrMap.h"
#include "KXGpxTrackSelectionWidget.h"
#include "KXPromptScript.h"

#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Two points are enough for a line; the tests tell tracks apart by number, not by geometry.
KXGPXTrack trackNamed(const QString& name)
{
    return KXGPXTrack(name, {KXGeoPosition(50.0, 8.0), KXGeoPosition(50.1, 8.1)});
}

// A widget showing a legacy map with two tracks.
class KXGpxTrackSelectionWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        KXPromptScript::reset();
        // QSignalSpy can record a custom argument type only if it is registered, and the selection
        // is later read back from the spy.
        qRegisterMetaType<KXGPXTrackSelection>();
        map->setTrackSelection(KXGPXTrackSelection(QList<KXGPXTrack>{trackNamed("a"), trackNamed("b")}));
        // Selecting the map just schedules the load, so the wait below is needed before the two
        // rows exist.
        widget.editorSelectionChanged({map.get()});
        reloadNow();
    }
    void TearDown() override { KXPromptScript::reset(); }

    // qWait keeps the event loop running, so the refresh timer can fire; the extra 50 ms is a
    // margin beyond the widget's own delay.
    void reloadNow() { QTest::qWait(KXGpxTrackSelectionWidget::REFRESH_DELAY_MS + 50); }
    int rows() const { return widget.listView()->model()->rowCount(); }
    QPushButton* removeButton() const { return widget.findChild<QPushButton*>(QStringLiteral("removeButton")); }
    // An empty path cancels the file dialog. Any other prompt is answered with OK, so the message
    // about an unreadable file does not block the test. The path is captured by value because the
    // answerer is used after this function has returned.
    void answerFileDialogWith(const QString& path)
    {
        KXRequest::setAnswerer([path](const KXPrompt& prompt) {
            if (prompt.objectName.startsWith(QLatin1String("getOpenFileName")))
                return path.isEmpty() ? KXPromptAnswer::cancelled() : KXPromptAnswer::entered(path);
            return KXPromptAnswer::pressed(QMessageBox::Ok);
        });
    }

    // Declared before the widget and so destroyed after it; the widget never outlives the map it
    // shows.
    std::unique_ptr<KXAreaLocrMap> map = std::make_unique<KXAreaLocrMap>();
    KXGpxTrackSelectionWidget widget{nullptr};
};

TEST_F(KXGpxTrackSelectionWidgetTest, ShowsTheTracksOfTheOneSelectedLegacyMap)
{
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(widget.isEnabled());
    EXPECT_EQ(widget.targetArea(), map.get());
}

// Unlike the tile-map list, this list is emptied when it has no target.
struct TargetCase
{
    const char* name;
    int areas; // how many areas are selected: the map, then a second one
    bool clipart; // a single non-map area instead
};

class KXGpxTrackSelectionWidgetTargetTest : public KXGpxTrackSelectionWidgetTest,
                                            public ::testing::WithParamInterface<TargetCase>
{
};

TEST_P(KXGpxTrackSelectionWidgetTargetTest, WithoutTargetTheListIsEmptyAndDisabled)
{
    KXAreaLocrMap secondMap;
    KXAreaClipart clipart;
    KXAreaAbstractList areas;
    // clipart takes precedence over areas. With neither a clipart nor two areas the selection
    // stays empty, which is the nothingSelected case.
    if (GetParam().clipart)
        areas << &clipart;
    else if (GetParam().areas == 2)
        areas << map.get() << &secondMap;
    widget.editorSelectionChanged(areas);
    reloadNow();
    // SetUp had already loaded two rows, so 0 shows that they were removed and not merely never
    // filled.
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(widget.isEnabled());
    EXPECT_EQ(widget.targetArea(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Selections, KXGpxTrackSelectionWidgetTargetTest,
                         ::testing::Values(TargetCase{"nothingSelected", 0, false},
                                           TargetCase{"twoMaps", 2, false},
                                           TargetCase{"otherArea", 1, true}),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST_F(KXGpxTrackSelectionWidgetTest, ContentChangesWithinTheDelayReloadOnce)
{
    int loads = 0;
    // Connected after the load in SetUp, so just the reloads caused by the five signals are
    // counted.
    QObject::connect(widget.listView()->model(), &QAbstractItemModel::modelReset, [&loads] { ++loads; });
    for (int i = 0; i < 5; ++i)
        emit map->contentChanged(map.get());
    reloadNow();
    EXPECT_EQ(loads, 1);
}

TEST_F(KXGpxTrackSelectionWidgetTest, RemovingTheLastTrackSendsASelectionWithoutTracks)
{
    QSignalSpy changed(&widget, &KXGpxTrackSelectionWidget::tracksChanged);
    widget.listView()->setCurrentIndex(widget.listView()->model()->index(0, 0));
    // Removes the first of two tracks. The list drops the row itself, without waiting for the map,
    // and then has no track chosen for removal.
    widget.removeTrackPressed();
    EXPECT_FALSE(removeButton()->isEnabled());
    // Setting an index that is already current changes nothing and would leave the button
    // disabled. Clearing first makes selecting row 0 a real change.
    widget.listView()->selectionModel()->clear();
    widget.listView()->setCurrentIndex(widget.listView()->model()->index(0, 0));
    EXPECT_TRUE(removeButton()->isEnabled());
    widget.removeTrackPressed();
    // One signal for each removal: the first leaves one track, the second none. The empty
    // selection has to be sent as well, or the map's owner would not learn that the last track is
    // gone.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.last().value(0).value<KXGPXTrackSelection>().tracks().size(), 0);
    EXPECT_EQ(changed.last().value(1).value<KXAreaLocrMapAbstract*>(), map.get());
    EXPECT_FALSE(removeButton()->isEnabled());
    // The list never changes the map itself.
    EXPECT_EQ(map->trackSelection().tracks().size(), 2);
}

TEST_F(KXGpxTrackSelectionWidgetTest, CancelledFileDialogReadsNothing)
{
    QString title;
    // Remembers the title of the file dialog alone and cancels whatever is asked.
    KXRequest::setAnswerer([&title](const KXPrompt& prompt) {
        if (prompt.objectName.startsWith(QLatin1String("getOpenFileName")))
            title = prompt.title;
        return KXPromptAnswer::cancelled();
    });
    QSignalSpy changed(&widget, &KXGpxTrackSelectionWidget::tracksChanged);
    widget.addFilePressed();
    EXPECT_EQ(title, QStringLiteral("GPX Track öffnen"));
    EXPECT_TRUE(changed.isEmpty());
    // Cancelling must not be treated like a file that could not be read.
    EXPECT_TRUE(KXPromptScript::promptsNamed(QStringLiteral("readGPXFileFailed")).isEmpty());
    EXPECT_EQ(rows(), 2);
}

// A file that reads adds its tracks; one that does not is reported with its path.
struct FileCase
{
    const char* name;
    QByteArray content;
    int tracksAfter; // -1: nothing is sent
};

class KXGpxTrackSelectionWidgetFileTest : public KXGpxTrackSelectionWidgetTest,
                                          public ::testing::WithParamInterface<FileCase>
{
};

TEST_P(KXGpxTrackSelectionWidgetFileTest, AddingAFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tour.gpx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().content);
    // Closed before the dialog is answered, so the widget reads the complete content.
    file.close();
    answerFileDialogWith(path);
    QSignalSpy changed(&widget, &KXGpxTrackSelectionWidget::tracksChanged);
    widget.addFilePressed();
    // The answerer confirms the message at once; the script's record of prompts is what shows
    // whether it appeared.
    const QList<KXPrompt> failures = KXPromptScript::promptsNamed(QStringLiteral("readGPXFileFailed"));
    if (GetParam().tracksAfter < 0) {
        EXPECT_TRUE(changed.isEmpty());
        ASSERT_EQ(failures.size(), 1);
        // The message uses the platform's separators, so the path is converted before the search.
        EXPECT_TRUE(failures.first().text.contains(QDir::toNativeSeparators(path)));
        EXPECT_EQ(rows(), 2);
    } else {
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.first().value(0).value<KXGPXTrackSelection>().tracks().size(), GetParam().tracksAfter);
        EXPECT_TRUE(failures.isEmpty());
    }
}

// The readable file holds one track, which joins the two loaded ones: 2 + 1 = 3. The other is
// plain text and not XML, so no selection is sent.
INSTANTIATE_TEST_SUITE_P(
    Files, KXGpxTrackSelectionWidgetFileTest,
    ::testing::Values(FileCase{"readable",
                               "<?xml version=\"1.0\"?><gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
                               "<trk><name>c</name><trkseg><trkpt lat=\"50.2\" lon=\"8.2\"/><trkpt lat=\"50.3\" "
                               "lon=\"8.3\"/></trkseg></trk></gpx>",
                               3},
                      FileCase{"unreadable", "no track at all", -1}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

} // namespace
