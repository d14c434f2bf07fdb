/*
 * Checks a list model of configured tracks: which signals a change sends, which rows they name,
 * and how dragging and the buttons of a delegate reach the right row. The fixture starts each test
 * with the tracks a, b and c and two spies on the model. Tests change the model, then compare the
 * order of names and the announced row ranges, so a change that is right but announced for the
 * wrong rows fails as well.
 */
#include "KXGPXTrackEditDeleteDelegate.h"
#include "KXGPXTrackListModel.h"

#include <QListView>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {
KXGPXConfiguredTrack track(const QString& name)
{
    return KXGPXConfiguredTrack(KXGPXTrack(name, {KXGeoPosition(50, 7), KXGeoPosition(50.1, 7.1)}));
}

KXGPXTrackSelection threeTracks()
{
    return KXGPXTrackSelection(
        KXGPXConfiguredTrackList({track(QStringLiteral("a")), track(QStringLiteral("b")), track(QStringLiteral("c"))}));
}

QStringList names(const KXGPXTrackListModel& model)
{
    QStringList result;
    for (const KXGPXConfiguredTrack& t : model.tracks())
        result << t.name();
    return result;
}

KXGPXTrackConfiguration blue()
{
    // Differs from the default in the line colour alone, which is enough for the model to see a
    // change.
    KXGPXTrackConfiguration configuration = KXGPXTrackConfiguration::defaultValue();
    configuration.setLineColor(Qt::blue);
    return configuration;
}

// The rows of each dataChanged, as "first-last".
QStringList changedRows(const QSignalSpy& spy)
{
    QStringList rows;
    for (const QList<QVariant>& arguments : spy)
        rows << QStringLiteral("%1-%2").arg(arguments.at(0).toModelIndex().row()).arg(arguments.at(1).toModelIndex().row());
    return rows;
}

class KXGPXTrackListModelTest : public ::testing::Test
{
protected:
    void SetUp() override { model.setSelection(threeTracks()); }

    KXGPXTrackListModel model;
    // As members, the spies exist before SetUp() sets the selection, so one reset is already
    // counted when a test body begins.
    QSignalSpy resets{&model, &QAbstractItemModel::modelReset};
    QSignalSpy changes{&model, &QAbstractItemModel::dataChanged};
};

TEST_F(KXGPXTrackListModelTest, ANewSelectionIsAnnouncedByAResetOnly)
{
    model.setSelection(KXGPXTrackSelection(KXGPXConfiguredTrackList(track(QStringLiteral("x")))));
    // One reset comes from SetUp(), the other from the line above.
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(names(model), QStringList({"x"}));
}

TEST_F(KXGPXTrackListModelTest, ConfigurationChangesAnnounceTheChangedRows)
{
    struct Step
    {
        const char* name;
        std::function<void()> act;
        QStringList rows;
    };
    // The steps build on each other and must stay in this order. Row 1 turns blue first, so
    // setting it again announces nothing, and row 3 lies outside rows 0 to 2. Setting all then
    // changes rows 0 and 2, announced as the one range 0-2 although row 1 between them was blue
    // already.
    const Step steps[] = {
        {"one row", [&] { model.setConfiguration(1, blue()); }, {"1-1"}},
        {"same value again", [&] { model.setConfiguration(model.index(1), blue()); }, {}},
        {"row outside", [&] { model.setConfiguration(3, blue()); }, {}},
        {"to all, one already had it", [&] { model.setConfigurationToAll(blue()); }, {"0-2"}},
        {"to all, nothing differs", [&] { model.setConfigurationToAll(blue()); }, {}},
        {"to all, only the last differs",
         [&] {
             model.setConfiguration(2, KXGPXTrackConfiguration());
             // Drops the signal for preparing row 2, so that only the call below is judged. Rows 0
             // and 1 are still blue, which leaves 2-2.
             changes.clear();
             model.setConfigurationToAll(blue());
         },
         {"2-2"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        changes.clear();
        step.act();
        EXPECT_EQ(changedRows(changes), step.rows);
    }
    for (const KXGPXConfiguredTrack& t : model.tracks())
        EXPECT_EQ(t.configuration(), blue());
    // Still only the reset from SetUp(): a reset for a mere change of configuration would make a
    // view lose its selection.
    EXPECT_EQ(resets.count(), 1);
}

TEST_F(KXGPXTrackListModelTest, MoveTrackReordersAndAnnouncesTheRowsBetween)
{
    // The second argument is the row where the track ends up: a goes to row 2, while b and c each
    // move up by one, so all three rows change. The move from 2 to 1 below leaves row 0 alone and
    // announces 1-2.
    model.moveTrack(0, 2);
    EXPECT_EQ(names(model), QStringList({"b", "c", "a"}));
    EXPECT_EQ(changedRows(changes), QStringList({"0-2"}));
    changes.clear();
    model.moveTrack(2, 1);
    EXPECT_EQ(names(model), QStringList({"b", "a", "c"}));
    EXPECT_EQ(changedRows(changes), QStringList({"1-2"}));
    changes.clear();
    // Rows 3 and -1 do not exist, so both moves leave the order as it is and send no signal.
    model.moveTrack(1, 3);
    model.moveTrack(-1, 0);
    EXPECT_EQ(names(model), QStringList({"b", "a", "c"}));
    EXPECT_TRUE(changes.isEmpty());
}

TEST_F(KXGPXTrackListModelTest, AddRemoveAndTrackAt)
{
    model.addTracks(KXGPXConfiguredTrackList(track(QStringLiteral("d"))));
    model.remove(model.index(0));
    // An invalid index removes nothing; only a from the line above is gone.
    model.remove(QModelIndex());
    EXPECT_EQ(names(model), QStringList({"b", "c", "d"}));
    EXPECT_EQ(model.trackAt(model.index(2)).name(), QStringLiteral("d"));
    EXPECT_EQ(model.trackAt(QModelIndex()).name(), QString());
    EXPECT_EQ(model.data(model.index(0)).toString(), QStringLiteral("b"));
}

TEST_F(KXGPXTrackListModelTest, DroppingARowMovesItAndAsksToSelectIt)
{
    QSignalSpy select(&model, &KXGPXTrackListModel::pleaseSelectTrack);
    // The caller owns the object that mimeData() returns, so the test has to free it.
    std::unique_ptr<QMimeData> dragged(model.mimeData({model.index(0)}));
    ASSERT_TRUE(dragged);

    // Dropped into the gap below the last row.
    model.dropMimeData(dragged.get(), Qt::MoveAction, 3, 0, QModelIndex());

    EXPECT_EQ(names(model), QStringList({"b", "c", "a"}));
    ASSERT_EQ(select.count(), 1);
    // Gap 3 was counted while a still stood in row 0. Taking a out moves the rows below it up by
    // one, so it lands in row 2, and that row is to be selected.
    EXPECT_EQ(select.at(0).at(0).toInt(), 2);
    EXPECT_FALSE(model.dropMimeData(dragged.get(), Qt::CopyAction, 0, 0, QModelIndex()));
}

TEST_F(KXGPXTrackListModelTest, DelegateButtonsAskToEditOrDeleteTheirRow)
{
    QListView view;
    view.setModel(&model);
    // The view does not take ownership of a delegate set on it, so the delegate gets the view as
    // its parent.
    auto* delegate = new KXGPXTrackEditDeleteDelegate(&view);
    view.setItemDelegate(delegate);
    view.resize(300, 200);
    view.show();
    QSignalSpy edits(delegate, &KXGPXTrackEditDeleteDelegate::editItem);
    QSignalSpy deletes(delegate, &KXGPXTrackEditDeleteDelegate::deleteItem);

    const QRect row = view.visualRect(model.index(1));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      KXGPXTrackEditDeleteDelegate::editButtonRect(row).center());
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                      KXGPXTrackEditDeleteDelegate::deleteButtonRect(view.visualRect(model.index(2))).center());
    // This click hits row 1 near its corner, away from both buttons, and must not add to either
    // count.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, row.topLeft() + QPoint(2, 2));

    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0).at(0).toInt(), 1);
    ASSERT_EQ(deletes.count(), 1);
    EXPECT_EQ(deletes.at(0).at(0).toInt(), 2);
}
}
