/*
 * Exercises the photo prints mode from both ends, through calls on the controller and through
 * signals of the page's widgets, and reads the results from the order items, the list model,
 * recorded signals and log lines. The fixture has already entered class 0x8000 when a test body
 * starts. Tests that need existing prints add them first and enter the class afterwards, so the
 * grid is filled from them; others enter first and let the controller add photos. The hint and the
 * price refresh each depend on a timer, so their tests wait with a signal spy, which runs the
 * event loop meanwhile.
 */
#include "KXAmountLineEdit.h"
#include "KXApplicationController.h"
#include "KXArticleCatalogue.h"
#include "KXArticleClassPropertyManager.h"
#include "KXFotoChangeListener.h"
#include "KXFotoEditPoolItem.h"
#include "KXFotoModeFixture.h"
#include "KXFotoModeStartParameter.h"
#include "KXFotoStatusRegistry.h"
#include "KXLogger.h"
#include "KXOrderGroup.h"
#include "KXOrderItem.h"
#include "KXOrderListView.h"
#include "KXRequest.h"
#include "KXWarningCapture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QToolTip>
#include <QUrl>
#include <gtest/gtest.h>

using FotoModeController = FotoModeTest;

namespace {
// Picks the recorded lines that begin with the given text, in the order they were logged, so that
// unrelated log output does not disturb a check.
QStringList loggedLines(const QSignalSpy& spy, const QString& start)
{
    QStringList lines;
    for (const auto& call : spy) {
        if (call.at(0).toString().startsWith(start))
            lines << call.at(0).toString();
    }
    return lines;
}
}

TEST_F(FotoModeController, EnteringShowsTheClassesPositionsAndAddedPhotosAreSelectedWithAmountOne)
{
    addPrints(2, 5001, 3);
    // Article 5002 does not belong to class 0x8000, so this print stays out of the grid and the
    // count below is 2, not 3.
    addPrint(myJpegs.at(0), 5002);
    enter(0x8000);
    ASSERT_EQ(controller()->countFotos(), 2);
    // The existing prints have amount 3, but the setting after entering is 1 and is not taken from
    // them.
    EXPECT_EQ(controller()->currentAmount(), 1);
    EXPECT_EQ(page()->quantityEdit()->amount(), 1);
    QSignalSpy borderColourState(controller(), &KXFotoModeController::borderColorStateChanged);

    controller()->addFotos(KXFotoList{myJpegs.at(1), myJpegs.at(2)});
    EXPECT_EQ(borderColourState.count(), 1);

    ASSERT_EQ(controller()->countFotos(), 4);
    // Rows 0 and 1 are the old prints; the new ones are appended, so the rows from 2 on must be
    // exactly the selection.
    const KXOrderItemList added = controller()->listModel()->orderItems().mid(2);
    EXPECT_EQ(controller()->selectedOrderItems(), added);
    for (const KXOrderItem* position : added)
        EXPECT_EQ(position->amount(), 1u);
    EXPECT_FALSE(page()->selectAllBox()->isChecked());
}

TEST_F(FotoModeController, AParameterWithoutClassWarnsEmptiesTheGridAndKeepsTheClass)
{
    addPrints(2);
    enter(0x8000);
    // A setting other than 1 is needed here, or the return to 1 checked below would prove nothing.
    controller()->userChangedCurrentAmount(4);
    KXWarningCapture warnings;

    controller()->setArticleClass(KXFotoModeStartParameter(KXArticleClass(0)));

    EXPECT_TRUE(warnings.warnings().contains(QStringLiteral(" -- Unknown articleClass")));
    EXPECT_EQ(controller()->countFotos(), 0);
    EXPECT_EQ(controller()->currentAmount(), 1);
    EXPECT_EQ(controller()->articleClass(), KXArticleClass(0x8000));
}

TEST_F(FotoModeController, ASecondEntryForPostersTakesTheirClassAndTheClassicCut)
{
    // The fixture's constructor made the first entry. Choosing the uncropped form now gives the
    // second entry something to change, which is why exactly one croppingChanged is expected.
    controller()->userChangedCropping(KXCropType(KXCropTypeEnum::NoCrop));
    addPrint(myJpegs.at(0), 5003);
    QSignalSpy croppings(controller(), &KXFotoModeController::croppingChanged);

    enter(0x20000);

    EXPECT_EQ(controller()->articleClass(), KXArticleClass(0x20000));
    EXPECT_EQ(controller()->currentCropping(), KXCropType(KXCropTypeEnum::Crop));
    ASSERT_EQ(croppings.count(), 1);
    EXPECT_EQ(page()->cropSelection()->currentData().toInt(), 2);
    EXPECT_EQ(controller()->countFotos(), 1);
}

// The amount edit switches to differences when the selected amounts
// differ; every difference keeps the amounts within 1 to 1000.
struct MasterAmountCase
{
    const char* name;
    int difference;
    // Expected amounts of the two selected prints, which start with 2 and 3.
    unsigned first;
    unsigned second;
};

class MasterAmount : public FotoModeTest, public ::testing::WithParamInterface<MasterAmountCase>
{
};

TEST_P(MasterAmount, DifferentAmountsTakeADifferenceForEachSelectedPrint)
{
    addPrint(myJpegs.at(0), 5001, 2);
    addPrint(myJpegs.at(1), 5001, 3);
    KXOrderItem* unselected = addPrint(myJpegs.at(2), 5001, 5);
    enter(0x8000);
    // Selecting the amounts 2 and 3 together puts the edit into plus-minus mode; the third print
    // stays outside the selection to show that it is left alone.
    select({0, 1});
    KXAmountLineEdit* edit = page()->quantityEdit();
    ASSERT_TRUE(edit->plusMinusMode());

    emit edit->amountChanged(GetParam().difference);

    const KXOrderItemList positions = controller()->listModel()->orderItems();
    EXPECT_EQ(positions.at(0)->amount(), GetParam().first);
    EXPECT_EQ(positions.at(1)->amount(), GetParam().second);
    EXPECT_EQ(unselected->amount(), 5u);
    // The edit goes back to a difference of 0, and the setting stays 1 because a difference is not
    // an amount to remember.
    EXPECT_EQ(edit->amount(), 0);
    EXPECT_EQ(controller()->currentAmount(), 1);
}

// Each print is limited on its own: with -5 the sums are -3 and -2, and both become 1; with 1000
// they are 1002 and 1003, and both become 1000. Different amounts can therefore end up equal.
INSTANTIATE_TEST_SUITE_P(Differences, MasterAmount,
                         ::testing::Values(MasterAmountCase{"PlusOne", 1, 3, 4}, MasterAmountCase{"MinusFive", -5, 1, 1},
                                           MasterAmountCase{"PlusThousand", 1000, 1000, 1000}),
                         [](const ::testing::TestParamInfo<MasterAmountCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FotoModeController, EqualAmountsBecomeTheCurrentAmountAndNewPrintsStillStartWithOne)
{
    addPrints(2, 5001, 4);
    enter(0x8000);
    select({0, 1});
    EXPECT_FALSE(page()->quantityEdit()->plusMinusMode());
    // The shared amount 4 becomes the setting, but it does not carry over to photos added later.
    EXPECT_EQ(controller()->currentAmount(), 4);

    controller()->addFotos(KXFotoList{myJpegs.at(2)});
    EXPECT_EQ(controller()->listModel()->orderItems().last()->amount(), 1u);
}

TEST_F(FotoModeController, AChangeWithNothingSelectedOnlySetsTheSettingAndHintsToSelectAll)
{
    const KXOrderItemList positions = addPrints(2, 5001, 2);
    enter(0x8000);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    emit page()->quantityEdit()->amountChanged(7);

    EXPECT_EQ(controller()->currentAmount(), 7);
    for (const KXOrderItem* position : positions)
        EXPECT_EQ(position->amount(), 2u);
    // The whole list is compared, so the change must be logged exactly once, with the old and the
    // new value.
    EXPECT_EQ(loggedLines(logged, QStringLiteral("FotoMode ACTION:userChangedCurrentAmount")),
              QStringList{QStringLiteral("FotoMode ACTION:userChangedCurrentAmount FROM:1 TO:7")});
    ASSERT_TRUE(controller()->hintTimer().isActive());
    EXPECT_EQ(controller()->hintTimer().interval(), 250);
    QSignalSpy hinted(&controller()->hintTimer(), &QTimer::timeout);
    // The hint is shown when the 250 ms timer fires; the wait allows up to two seconds and returns
    // after the timeout has been delivered.
    ASSERT_TRUE(hinted.wait(2000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Alle auswählen, um Produkteinstellungen auf alle Fotos anzuwenden."));
    QToolTip::hideText();

    // With a selection the change reaches the prints and no hint comes.
    select({1});
    emit page()->quantityEdit()->amountChanged(3);
    EXPECT_EQ(positions.at(1)->amount(), 3u);
    EXPECT_EQ(positions.at(0)->amount(), 2u);
    EXPECT_FALSE(controller()->hintTimer().isActive());
}

TEST_F(FotoModeController, SelectingAllThroughTheBoxGivesNoHint)
{
    addPrints(3);
    enter(0x8000);
    page()->selectAllBox()->click();
    EXPECT_EQ(controller()->selectedOrderItems().size(), 3);
    EXPECT_TRUE(page()->selectAllBox()->isChecked());
    EXPECT_FALSE(controller()->hintTimer().isActive());
    select({0, 1});
    EXPECT_FALSE(page()->selectAllBox()->isChecked());
}

TEST_F(FotoModeController, AListChangeBurstGivesOnePriceRecomputation)
{
    addPrints(2);
    enter(0x8000);
    QSignalSpy recomputed(controller(), &KXFotoModeController::fotosAvailable);
    // The five calls run without returning to the event loop, so nothing may be emitted yet; they
    // share one 500 ms timer.
    for (int change = 0; change < 5; ++change)
        controller()->updateDisplay();
    EXPECT_EQ(recomputed.count(), 0);
    EXPECT_EQ(controller()->refreshTimer().interval(), 500);

    ASSERT_TRUE(recomputed.wait(3000));
    // The wait ends with the first signal, so the stopped timer is the evidence that no second
    // recomputation is pending.
    EXPECT_FALSE(controller()->refreshTimer().isActive());
    EXPECT_EQ(recomputed.count(), 1);
    EXPECT_TRUE(recomputed.at(0).at(0).toBool());
}

TEST_F(FotoModeController, APaperBoxOnNoEntryKeepsTheClassesPaperAndRepaintsEveryRow)
{
    addPrints(3);
    enter(0x8000);
    KXArticleClassPropertyManager* properties = KXArticleClassPropertyManager::instance();
    controller()->userChangedPaperType(KXFotoPaperType(KXFotoPaperTypeEnum::Matt));
    ASSERT_EQ(properties->paperType(KXArticleClass(0x8000)), KXFotoPaperType(KXFotoPaperTypeEnum::Matt));
    QSignalSpy repainted(controller()->listModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy logged(KXLogger::instance(), &KXLogger::newLoggedLine);

    controller()->userChangedPaperType(KXFotoPaperType::fromValue(0));

    EXPECT_EQ(properties->paperType(KXArticleClass(0x8000)), KXFotoPaperType(KXFotoPaperTypeEnum::Matt));
    // A single dataChanged spans rows 0 to 2 instead of one signal for each row.
    ASSERT_EQ(repainted.count(), 1);
    EXPECT_EQ(repainted.at(0).at(0).value<QModelIndex>().row(), 0);
    EXPECT_EQ(repainted.at(0).at(1).value<QModelIndex>().row(), 2);
    EXPECT_EQ(loggedLines(logged, QStringLiteral("FotoMode ACTION:userChangedPaperType")).size(), 1);
}

TEST_F(FotoModeController, TheStartParametersPaperCountsOnlyWhereTheGroupOffersIt)
{
    KXArticleCatalogue::instance()->setPaperTypes(2, {1, 2});
    KXFotoModeStartParameter parameter(KXArticleClass(0x10000));
    parameter.setFotoPaperType(KXFotoPaperType(KXFotoPaperTypeEnum::Matt));
    controller()->setArticleClass(parameter);
    EXPECT_EQ(KXArticleClassPropertyManager::instance()->paperType(KXArticleClass(0x10000)),
              KXFotoPaperType(KXFotoPaperTypeEnum::Matt));

    KXArticleCatalogue::instance()->setPaperTypes(2, {1});
    controller()->setArticleClass(parameter);
    EXPECT_EQ(KXArticleClassPropertyManager::instance()->paperType(KXArticleClass(0x10000)),
              KXFotoPaperType(KXFotoPaperTypeEnum::Matt));
}

TEST_F(FotoModeController, AnEditedPhotoComesBackToItsRowOnlyFromThisGrid)
{
    addPrints(3);
    enter(0x8000);
    const QString editedPath = myFolder.filePath(QStringLiteral("bearbeitet.jpg"));
    ASSERT_TRUE(QFile::copy(myJpegs.at(0).path(), editedPath));
    const KXFoto edited(editedPath);

    // The address says where the photo came from: the scheme names this grid and the number is the
    // row, so row 1 is replaced.
    controller()->fotoEdited(KXFotoEditPoolItem(edited, QUrl(QStringLiteral("fotoorder:1"))));
    EXPECT_EQ(controller()->listModel()->fotoAt(1), edited);

    // Three origins that must be ignored: a row that is not a number, another scheme, and row 7
    // where the grid has only rows 0 to 2.
    for (const QString& origin : {QStringLiteral("fotoorder:x2"), QStringLiteral("editor:2"),
                                  QStringLiteral("fotoorder:7")})
        controller()->fotoEdited(KXFotoEditPoolItem(edited, QUrl(origin)));
    EXPECT_EQ(controller()->listModel()->fotos(), (KXFotoList{myJpegs.at(0), edited, myJpegs.at(2)}));
}

// A photo that turns out broken leaves the cart; the user hears of it
// only while the warnings are on (the order processing turns them off).
class BrokenPhoto : public FotoModeTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(BrokenPhoto, IsRemovedFromTheCartWithAPromptOnlyWhileWarningsAreOn)
{
    enter(0x8000);
    controller()->addFotos(KXFotoList{myJpegs.at(0), myJpegs.at(1)});
    ASSERT_EQ(controller()->countFotos(), 2);
    controller()->setWarningsEnabled(GetParam());
    KXRequest::clearRecording();

    // A new bitmap alone does not remove a photo. This first announcement comes before the status
    // is Failed, the second one after it; the status has to be set before the announcement that
    // makes the controller act on it.
    KXFotoChangeListener::announceNewBitmap(myJpegs.at(1), QSize(10, 10));
    EXPECT_EQ(controller()->countFotos(), 2);
    KXFotoStatusRegistry::instance()->setManifestationStatus(myJpegs.at(1), KXFotoStatusRegistry::Failed);
    KXFotoChangeListener::announceNewBitmap(myJpegs.at(1), QSize(10, 10));

    EXPECT_EQ(controller()->listModel()->fotos(), KXFotoList{myJpegs.at(0)});
    EXPECT_EQ(KXRequest::recordedPrompts().size(), GetParam() ? 1 : 0);
    controller()->setWarningsEnabled(true);
}

INSTANTIATE_TEST_SUITE_P(Warnings, BrokenPhoto, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "On" : "Off");
                         });

TEST_F(FotoModeController, CutCopiesTheSelectedPhotosAndRemovesThemNothingSelectedChangesNothing)
{
    addPrints(3);
    enter(0x8000);
    // The clipboard is shared by the whole application, so content left by an earlier test could
    // upset the check for pasteable content.
    QApplication::clipboard()->clear();
    controller()->clipboardCut();
    EXPECT_EQ(controller()->countFotos(), 3);
    EXPECT_FALSE(controller()->clipboardHasPasteableContent());

    // The rows are given out of order and are not neighbours: removing row 0 shifts the later
    // ones, and still only the middle photo may remain.
    select({2, 0});
    controller()->clipboardCut();
    EXPECT_EQ(controller()->listModel()->fotos(), KXFotoList{myJpegs.at(1)});
    ASSERT_TRUE(controller()->clipboardHasPasteableContent());

    controller()->clipboardPaste();
    EXPECT_EQ(controller()->countFotos(), 3);
}

// A drag from outside may carry an empty file address among the photos
// (an empty line of its address list): it is no photo.
TEST_F(FotoModeController, DroppedPhotosBecomePrintsWithoutAFileWarning)
{
    enter(0x8000);
    KXOrderListView* grid = controller()->fotoListView();
    ASSERT_TRUE(grid);
    page()->resize(1280, 800);
    KXWarningCapture warnings;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(myJpegs.at(0).path()), QUrl(QStringLiteral("file:")),
                  QUrl::fromLocalFile(myJpegs.at(1).path())});
    // The events go to the viewport in the order of a real drag, because an item view takes its
    // drag and drop events there.
    QDragEnterEvent enterEvent(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &enterEvent);
    QDragMoveEvent move(QPoint(30, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &move);
    QDropEvent drop(QPointF(30, 30), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &drop);
    // Pending events from the drop are handled first, then grab paints the page, so warnings
    // raised while painting are captured as well.
    QCoreApplication::processEvents();
    page()->grab();
    EXPECT_EQ(controller()->countFotos(), 2);
    // Qt names QFSFileEngine in the warning it prints when a file without a name is opened.
    EXPECT_FALSE(warnings.warnings().join(QLatin1Char('\n')).contains(QLatin1String("QFSFileEngine")))
        << warnings.warnings().join(QLatin1Char('\n')).toStdString();
}
