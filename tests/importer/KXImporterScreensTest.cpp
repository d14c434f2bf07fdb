// The importer's first step: the sources and devices, the photos shown,
// picked and hidden, and the pages that explain an empty list. The later
// steps are in KXImporterScreensLaterStepsTest.cpp.
#include "KXImporterScreensFixture.h"

#include "KXAlreadyImportedFotosRegistry.h"
#include "KXFotoDatabaseCamera.h"
#include "KXFotoDatabaseRegistry.h"
#include "KXFotoDelegate.h"
#include "KXFotoListView.h"
#include "KXFotoSourceControllerRegistry.h"
#include "KXImporterCameraController.h"
#include "KXImporterMainWindow.h"
#include "KXImporterScreenSelectTarget.h"
#include "KXImporterSourceComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One row of the table below. shown photos are put into the folder and selected of them are
// picked, and the other fields are what the two forward buttons must then look like.
struct SelectionCase
{
    const char* name;
    int shown;
    int selected;
    QString nextText;
    // Also the expected default state of the next button: the test compares isDefault() with this
    // value, so the button is the default exactly when it can be pressed.
    bool nextEnabled;
    bool allEnabled;
    // Kept apart from allEnabled because the two differ: with 3 of 10 selected the button can be
    // pressed, but the next button is the default.
    bool allDefault;
};

// Empty on purpose: it only ties the suite name to its parameter type. The window and its photos
// come from a KXImporterScreensFixture made anew in each test body.
class KXImporterSelectionButtonsTest : public ::testing::TestWithParam<SelectionCase>
{
};

TEST_P(KXImporterSelectionButtonsTest, ForwardButtonsFollowTheSelection)
{
    const SelectionCase& c = GetParam();
    KXImporterScreensFixture f;
    f.addPhotos(c.shown);
    // The order counts: the photos must lie in the folder before it is shown, and rows can be
    // selected only once they are listed.
    f.showSource();
    f.selectRows(c.selected);

    QPushButton* next = f.button(KXImporterMainWindow::NextButton);
    QPushButton* all = f.button(KXImporterMainWindow::NextAlternativeButton);
    EXPECT_EQ(next->text(), c.nextText);
    EXPECT_EQ(next->isEnabled(), c.nextEnabled);
    EXPECT_EQ(next->isDefault(), c.nextEnabled);
    EXPECT_EQ(all->text(), QStringLiteral("Alle importieren"));
    EXPECT_EQ(all->isEnabled(), c.allEnabled);
    EXPECT_EQ(all->isDefault(), c.allDefault);
}

// The lambda turns name into the last part of the test name, so names must be unique and made of
// letters, digits or underscores. Only a true part of the photos gives the counting text: 3 of 10
// does, while 0 of 10 and 10 of 10 both leave the next button disabled and make "Alle importieren"
// the default. With 0 of 0 neither button can be pressed.
INSTANTIATE_TEST_SUITE_P(
    Screens, KXImporterSelectionButtonsTest,
    ::testing::Values(
        SelectionCase{"SomeSelected", 10, 3, QStringLiteral("3 von 10 Fotos/Videos importieren"), true, true, false},
        SelectionCase{"NoneSelected", 10, 0, QStringLiteral("Ausgewählte Dateien importieren"), false, true, true},
        SelectionCase{"AllSelected", 10, 10, QStringLiteral("Ausgewählte Dateien importieren"), false, true, true},
        SelectionCase{"EmptyFolder", 0, 0, QStringLiteral("Ausgewählte Dateien importieren"), false, false, false}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

// The photos are shown as thumbnails alone and picked as with check boxes:
// each click on a photo picks it or puts it back, and its check box in the
// corner shows which.
TEST(KXImporterPickingTest, ThumbnailsAlonePickedOrPutBackByEachClickAsTheirCheckBoxesShow)
{
    KXImporterScreensFixture f;
    f.addPhotos(3);
    f.showSource();
    KXFotoListView* view = f.selectTarget->fotoListView();
    // visualRect() gives viewport coordinates, and an item view takes its mouse events on the
    // viewport, so the click goes there and not to the view itself. It hits the middle of the
    // photo, away from the check box.
    const auto click = [view](int row) {
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    };
    QPushButton* next = f.button(KXImporterMainWindow::NextButton);
    // Two clicks without a modifier key must add up to 2 of 3. A view in which a plain click
    // replaces the selection would show 1 of 3 here, so this check is the one that tells them
    // apart.
    click(0);
    click(2);
    EXPECT_EQ(next->text(), QStringLiteral("2 von 3 Fotos/Videos importieren"));
    // The second click on row 0 puts it back, which leaves row 2 alone picked. The drawing checks
    // further down rely on this state.
    click(0);
    EXPECT_EQ(next->text(), QStringLiteral("1 von 3 Fotos/Videos importieren"));
    EXPECT_EQ(view->selectedFotos().size(), 1);

    // Thumbnails alone: each cell is as high as wide.
    const QRect first = view->visualRect(view->model()->index(0, 0));
    EXPECT_EQ(first.height(), first.width());

    // The box is drawn in the lower corner of the photo, nowhere else.
    ASSERT_TRUE(screensWaitFor([view] {
        // Thumbnails may arrive after the rows do. All must be there before the cells are grabbed,
        // or a picture arriving between two grabs would pass for a difference made by the check
        // box.
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            if (view->model()->index(row, 0).data(Qt::DecorationRole).value<QImage>().isNull())
                return false;
        }
        return true;
    }));
    auto* delegate = qobject_cast<KXFotoDelegate*>(view->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // Row 0 was put back and row 2 is still picked, so the box is looked at in both of its states.
    for (int row : {0, 2}) {
        const QRect cell = view->visualRect(view->model()->index(row, 0));
        const QImage withBox = view->viewport()->grab(cell).toImage();
        // The same cell is grabbed with and without the box, so that the box is the only thing
        // that can differ. It is switched on again for the next row.
        delegate->setCheckBoxesShown(false);
        const QImage without = view->viewport()->grab(cell).toImage();
        delegate->setCheckBoxesShown(true);
        // Measured on the image and not on the cell, since a grab has more pixels than the cell on
        // a scaled display. The upper halves must be equal and the whole images different, which
        // places the box in the lower half.
        const int half = withBox.height() / 2;
        EXPECT_EQ(withBox.copy(0, 0, withBox.width(), half), without.copy(0, 0, without.width(), half)) << row;
        EXPECT_NE(withBox, without) << row;
    }
}

// One row of the table below: of photos in the folder, the first imported ones are registered as
// already imported before the folder is shown.
struct DuplicatesCase
{
    const char* name;
    int photos;
    int imported;
    bool boxVisible;
    // The photos left in the list while imported ones are hidden, photos minus imported: 6 - 4 = 2
    // for SomeImported.
    int shownWhileHidden;
    int pageWhileHidden;
};

class KXImporterDuplicatesTest : public ::testing::TestWithParam<DuplicatesCase>
{
};

TEST_P(KXImporterDuplicatesTest, ImportedPhotosAreHiddenCountedAndShownOnRequest)
{
    const DuplicatesCase& c = GetParam();
    KXImporterScreensFixture f;
    f.addPhotos(c.photos);
    KXFotoList imported;
    for (int i = 0; i < c.imported; ++i)
        imported << f.photos.at(i);
    // Registered before the source is shown, so that the list already leaves these photos out when
    // it is first filled.
    KXAlreadyImportedFotosRegistry::instance()->registerFotos(imported);
    // Set explicitly, so that the case starts with imported photos hidden whatever state the box
    // had.
    f.selectTarget->showDuplicatesCheckBox()->setChecked(false);
    f.showSource();

    QCheckBox* box = f.selectTarget->showDuplicatesCheckBox();
    // isVisibleTo() asks whether the box would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_EQ(box->isVisibleTo(f.window.get()), c.boxVisible);
    if (c.boxVisible) {
        EXPECT_EQ(box->text(), QStringLiteral("%1 bereits importierte Fotos und Videos anzeigen").arg(c.imported));
    }
    EXPECT_EQ(f.selectTarget->fotoListView()->fotos().size(), c.shownWhileHidden);
    EXPECT_EQ(f.selectTarget->currentPage(), c.pageWhileHidden);

    // Ticking the box must bring back every photo and the list page, also for AllImported, where
    // the explanation page stood in its place before.
    box->setChecked(true);
    EXPECT_EQ(f.selectTarget->fotoListView()->fotos().size(), c.photos);
    EXPECT_EQ(f.selectTarget->currentPage(), int(KXImporterScreenSelectTarget::ListPage));
    box->setChecked(false);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, KXImporterDuplicatesTest,
    ::testing::Values(DuplicatesCase{"NoneImported", 3, 0, false, 3, KXImporterScreenSelectTarget::ListPage},
                      DuplicatesCase{"SomeImported", 6, 4, true, 2, KXImporterScreenSelectTarget::ListPage},
                      DuplicatesCase{"AllImported", 3, 3, true, 0, KXImporterScreenSelectTarget::DuplicatesPage}),
    [](const ::testing::TestParamInfo<DuplicatesCase>& info) { return std::string(info.param.name); });

TEST(KXImporterSourceDevicesTest, ADeviceRowComesAndGoesWithItsVolume)
{
    KXImporterScreensFixture f;
    f.addPhotos(2);
    // Stands for the list of attached volumes. It starts empty, so the box holds nothing but the
    // entry for choosing a folder.
    QStandardItemModel volumes;
    f.selectTarget->setDeviceModel(&volumes);
    KXImporterSourceComboBox* box = f.selectTarget->sourceComboBox();
    QList<KXFotoSourceNode> announced;
    QObject::connect(box, &KXImporterSourceComboBox::sourceNodeChanged,
                     [&announced](const KXFotoSourceNode& node) { announced << node; });

    auto* card = new QStandardItem(QStringLiteral("Kamera"));
    // A volume is a row with its name as text and its path under Qt::UserRole; the box makes its
    // source node from that path. appendRow() hands the item to the model, which deletes it when
    // the row is removed.
    card->setData(f.source.absolutePath(), Qt::UserRole);
    volumes.appendRow(card);
    // The device comes first and the entry for choosing a folder after it, which makes two rows.
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), QStringLiteral("Kamera"));
    EXPECT_TRUE(box->isDevice(box->sourceNode()));
    // Nobody picks the device here: its arrival alone selects it, announces its node once and
    // starts loading its photos.
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first(), KXFotoSourceNode(f.source));
    ASSERT_TRUE(screensWaitFor([&f] { return !f.selectTarget->isLoading(); }));
    EXPECT_EQ(f.selectTarget->fotoListView()->fotos().size(), 2);

    // Taking away the selected device sends the box back to the entry for choosing a folder and
    // announces an invalid node, so that listeners learn there is no source any more.
    volumes.removeRow(0);
    EXPECT_EQ(box->count(), 1);
    EXPECT_TRUE(box->isChoosePathItemSelected());
    ASSERT_EQ(announced.size(), 2);
    EXPECT_FALSE(announced.last().isValid());
}

// A device is read through the camera controller, which tells when it
// reads; while a device delivers photos the loading page stands for its
// empty list.
TEST(KXImporterSourceDevicesTest, ADeviceIsReadThroughTheCameraControllerWithTheLoadingPageMeanwhile)
{
    KXImporterScreensFixture f;
    QStandardItemModel volumes;
    f.selectTarget->setDeviceModel(&volumes);
    // Looked up after the fixture is built, because the controller is registered while the
    // importer is set up. The cast gives null both for no controller and for one of another type,
    // and the assertion below catches either.
    auto* camera = qobject_cast<KXImporterCameraController*>(
        KXFotoSourceControllerRegistry::instance()->controller(KXFotoDatabaseRegistry::cameraDatabaseType()));
    ASSERT_TRUE(camera) << "the importer controller sets up the camera controller";
    QList<QPair<KXFotoSourceNode, bool>> states;
    // Connected before the device row is added, since adding it starts the reading and the first
    // signal would otherwise be lost.
    QObject::connect(camera, &KXFotoSourceController::loadingInProgress, f.selectTarget,
                     [&states](const KXFotoSourceNode& node, bool reading) { states << qMakePair(node, reading); });
    const KXFotoSourceNode device(f.source);

    auto* phone = new QStandardItem(QStringLiteral("Telefon"));
    phone->setData(f.source.absolutePath(), Qt::UserRole);
    volumes.appendRow(phone);
    ASSERT_TRUE(screensWaitFor([&f] { return !f.selectTarget->isLoading(); }));

    // One reading gives exactly one start and one end, both with the node of the device.
    EXPECT_EQ(states, (QList<QPair<KXFotoSourceNode, bool>>{{device, true}, {device, false}}));
    EXPECT_EQ(f.selectTarget->currentPage(), int(KXImporterScreenSelectTarget::EmptySourcePage));
    // The signals are now sent by hand, so the page can be checked in each state without a slow
    // device. The list is still empty, hence the loading page takes the place of the empty one.
    emit camera->loadingInProgress(device, true);
    EXPECT_EQ(f.selectTarget->currentPage(), int(KXImporterScreenSelectTarget::LoadingPage));
    // An end that carries an invalid node belongs to no source, so it must not finish the loading
    // state of the device.
    emit camera->loadingInProgress(KXFotoSourceNode(), false);
    EXPECT_EQ(f.selectTarget->currentPage(), int(KXImporterScreenSelectTarget::LoadingPage)) << "no node, no state";
    emit camera->loadingInProgress(device, false);
    EXPECT_EQ(f.selectTarget->currentPage(), int(KXImporterScreenSelectTarget::EmptySourcePage));

    // Photos on the device: read again when it is chosen anew, they are listed.
    f.addPhotos(2);
    // The same path goes and comes back, which chooses the device anew. A second item is needed
    // because removeRow() deleted the first.
    volumes.removeRow(0);
    auto* again = new QStandardItem(QStringLiteral("Telefon"));
    again->setData(f.source.absolutePath(), Qt::UserRole);
    volumes.appendRow(again);
    ASSERT_TRUE(screensWaitFor([&f] { return !f.selectTarget->isLoading(); }));
    EXPECT_EQ(f.selectTarget->fotoListView()->fotos().size(), 2);
    EXPECT_EQ(f.selectTarget->currentPage(), int(KXImporterScreenSelectTarget::ListPage));
}

// The texts of the explanation page the screen shows now, in reading order.
QStringList shownExplanation(const KXImporterScreenSelectTarget* screen)
{
    const QStackedWidget* pages = screen->pages();
    QStringList texts;
    // Searches only the current page, but at any depth. Labels come in the order in which they
    // were added to their parents, so the reading order of the texts rests on that order.
    for (const QLabel* label : pages->currentWidget()->findChildren<QLabel*>()) {
        // Leaves out labels that carry no text, such as those that only show a picture.
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

// How the test brings about its empty list. EmptyFolder and AllImported both go through
// showSource(); the others take a path of their own, and None sets no source at all.
enum class SourceKind { None, EmptyFolder, EmptyDevice, AllImported, Loading };

struct ExplanationCase
{
    const char* name;
    SourceKind source;
    int page;
    // What shownExplanation() must return. It is empty for the two EmptySourcePage rows, whose
    // explanation is checked through reason instead.
    QStringList texts;
    // An empty string means that the reason is not checked, not that it must be empty.
    QString reason;
};

class KXImporterExplanationTest : public ::testing::TestWithParam<ExplanationCase>
{
};

TEST_P(KXImporterExplanationTest, AnEmptyListIsExplainedByItsPage)
{
    const ExplanationCase& c = GetParam();
    KXImporterScreensFixture f;
    QStandardItemModel volumes;
    f.selectTarget->setDeviceModel(&volumes);
    f.selectTarget->showDuplicatesCheckBox()->setChecked(false);
    if (c.source == SourceKind::AllImported) {
        f.addPhotos(2);
        KXAlreadyImportedFotosRegistry::instance()->registerFotos(f.photos);
    }
    // The folder of the fixture gets no photos here and is offered as a volume. It becomes the
    // source by being added to the model, so the reason for an empty device is given and not the
    // one for a folder.
    if (c.source == SourceKind::EmptyDevice) {
        auto* card = new QStandardItem(QStringLiteral("Kamera"));
        card->setData(f.source.absolutePath(), Qt::UserRole);
        volumes.appendRow(card);
        ASSERT_TRUE(screensWaitFor([&f] { return !f.selectTarget->isLoading(); }));
    } else if (c.source == SourceKind::Loading) {
        // Scanned in the background: the page stands until the list comes.
        f.addPhotos(1);
        // Set without waiting, since the page has to be seen while the scan runs. The assertion
        // below makes sure that it still does, as otherwise the checks would look at the finished
        // list.
        f.selectTarget->setFotoSourceNode(KXFotoSourceNode(f.source));
        ASSERT_TRUE(f.selectTarget->isLoading());
    } else if (c.source != SourceKind::None) {
        f.showSource();
    }

    EXPECT_EQ(f.selectTarget->currentPage(), c.page);
    EXPECT_EQ(shownExplanation(f.selectTarget), c.texts);
    if (!c.reason.isEmpty()) {
        EXPECT_EQ(f.selectTarget->emptySourceReason(), c.reason);
    }
    // The scan is let run to its end before the fixture is destroyed.
    if (c.source == SourceKind::Loading) {
        ASSERT_TRUE(screensWaitFor([&f] { return !f.selectTarget->isLoading(); }));
    }
}

// EmptyFolder and EmptyDevice share one page and differ only in the reason, which for a device
// asks whether it is unlocked. AllImported has a page of its own, because its folder does hold
// photos.
INSTANTIATE_TEST_SUITE_P(
    Screens, KXImporterExplanationTest,
    ::testing::Values(
        ExplanationCase{"NoSourceYet", SourceKind::None, KXImporterScreenSelectTarget::SourceTargetPage,
                        {QStringLiteral("1. Quelle wählen"), QStringLiteral("2. Speicherort festlegen")}, QString()},
        ExplanationCase{"EmptyFolder", SourceKind::EmptyFolder, KXImporterScreenSelectTarget::EmptySourcePage, {},
                        QStringLiteral("Der ausgewählte Quellordner enthält keine Fotos und Videos.")},
        ExplanationCase{"EmptyDevice", SourceKind::EmptyDevice, KXImporterScreenSelectTarget::EmptySourcePage, {},
                        QStringLiteral("Fotodaten nicht verfügbar. Bitte prüfen Sie:\n"
                                       "Haben Sie vor dem Start des Kopilos das Gerät entsperrt?\n"
                                       "Sind Fotos auf dem Gerät vorhanden?")},
        ExplanationCase{"AllImported", SourceKind::AllImported, KXImporterScreenSelectTarget::DuplicatesPage,
                        {QStringLiteral("Die Fotos und Videos dieses Quellordners wurden bereits importiert und sind "
                                        "deshalb ausgeblendet."),
                         QStringLiteral("Sie können die Fotos und Videos einblenden, indem Sie oben rechts den Haken "
                                        "setzen oder eine andere Quelle wählen.")},
                        QString()},
        ExplanationCase{"StillLoading", SourceKind::Loading, KXImporterScreenSelectTarget::LoadingPage,
                        {QStringLiteral("Ihre Fotos werden geladen.")}, QString()}),
    [](const ::testing::TestParamInfo<ExplanationCase>& info) { return std::string(info.param.name); });

// "… für dieses Gerät öffnen" can be set for a device only, and the choice
// is kept per device for the next start.
TEST(KXImporterAutostartTest, TheChoiceIsKeptPerDeviceAndAFolderCannotHaveOne)
{
    // A second device address for which nothing is ever set. It shows at the end that the choice
    // made for one device does not count for another.
    const QUrl device = QUrl::fromLocalFile(QDir::cleanPath(QDir::tempPath() + QStringLiteral("/none")));
    // Declared outside the block, because it is needed after the fixture is gone.
    QUrl cardUrl;
    {
        // The fixture lives only in this block, so the database is asked after the window is gone
        // and must hold the choice by itself.
        KXImporterScreensFixture f;
        f.addPhotos(1);
        QCheckBox* box = f.selectTarget->autostartCheckBox();
        EXPECT_EQ(box->text(), QStringLiteral("BRIX Kopilo für dieses Gerät öffnen"));
        EXPECT_FALSE(box->isVisibleTo(f.window.get())) << "hidden until a source is chosen";

        f.showSource();
        EXPECT_TRUE(box->isVisibleTo(f.window.get()));
        EXPECT_FALSE(box->isEnabled()) << "a folder is no device";

        QStandardItemModel volumes;
        f.selectTarget->setDeviceModel(&volumes);
        // A folder of its own, apart from f.source, which is already the current source as a plain
        // folder.
        const QString phone = f.root.filePath(QStringLiteral("phone"));
        QDir().mkpath(phone);
        auto* card = new QStandardItem(QStringLiteral("Telefon"));
        card->setData(phone, Qt::UserRole);
        volumes.appendRow(card);
        ASSERT_TRUE(screensWaitFor([&f] { return !f.selectTarget->isLoading(); }));
        ASSERT_TRUE(box->isEnabled());
        EXPECT_FALSE(box->isChecked());
        box->setChecked(true);
        // Read while the device is still selected, because detaching the model on the next line
        // takes its row away.
        cardUrl = f.selectTarget->sourceComboBox()->sourceNode().url();
        f.selectTarget->setDeviceModel(nullptr);
    }
    KXFotoDatabaseCamera* database =
        KXFotoDatabaseRegistry::instance()->database(KXFotoDatabaseRegistry::cameraDatabaseType());
    ASSERT_NE(database, nullptr);
    EXPECT_TRUE(database->autoStart(cardUrl));
    EXPECT_FALSE(database->autoStart(device));
    // The database outlives the fixture, so the choice is taken back and does not stay behind for
    // this path.
    database->setAutoStart(cardUrl, false);
}

// A folder chosen in the dialog names the box, and choosing it again looks
// at it anew: photos added to the card meanwhile show.
TEST(KXImporterSourceFolderTest, AChosenFolderNamesTheBoxAndChoosingItAgainShowsNewPhotos)
{
    KXImporterScreensFixture f;
    f.addPhotos(2);
    KXImporterSourceComboBox* box = f.selectTarget->sourceComboBox();
    const QString folder = QDir::toNativeSeparators(f.source.absolutePath());
    box->addPath(folder);
    ASSERT_TRUE(screensWaitFor([&f] { return !f.selectTarget->isLoading(); }));
    EXPECT_EQ(box->currentText(), folder);
    EXPECT_EQ(f.selectTarget->fotoListView()->fotos().size(), 2);

    f.addPhotos(3);
    // The same path is already selected, yet the folder must be read again: 2 photos from before
    // and 3 new ones make 5.
    box->addPath(folder);
    ASSERT_TRUE(screensWaitFor([&f] { return !f.selectTarget->isLoading(); }));
    EXPECT_EQ(box->currentText(), folder);
    EXPECT_EQ(box->count(), 2) << "the folder is listed once";
    EXPECT_EQ(f.selectTarget->fotoListView()->fotos().size(), 5);
}

// With nothing listed yet, one click on the box asks for a folder at once,
// in the user's home folder; cancelling leaves the box as it was.
TEST(KXImporterSourceFolderTest, OneClickOnAnEmptyBoxOpensTheFolderDialog)
{
    KXImporterScreensFixture f;
    KXImporterSourceComboBox* box = f.selectTarget->sourceComboBox();
    bool opened = false;
    QString folder;
    // Starts as true so that the check for no popup can pass only if the lambda has reached the
    // dialog.
    bool popup = true;
    // Queued before the click, because the click does not return while the modal dialog is open.
    // The timer fires inside the event loop of the dialog, looks at it and closes it with
    // reject(), which lets the test go on.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = dialog->fileMode() == QFileDialog::Directory;
        folder = dialog->directory().absolutePath();
        popup = box->view()->isVisible();
        dialog->reject();
    });
    QTest::mouseClick(box, Qt::LeftButton);

    EXPECT_TRUE(opened) << "the folder dialog opened";
    EXPECT_EQ(folder, QDir::home().absolutePath());
    EXPECT_FALSE(popup);
    EXPECT_EQ(box->count(), 1);
    EXPECT_TRUE(box->isChoosePathItemSelected());
}

// A folder given from outside (the command line) names the box, and the
// dialog for another folder opens at it.
TEST(KXImporterSourceFolderTest, AFolderFromTheCommandLineNamesTheBoxAndStartsTheFolderDialog)
{
    KXImporterScreensFixture f;
    f.addPhotos(2);
    KXImporterSourceComboBox* box = f.selectTarget->sourceComboBox();
    f.selectTarget->setFotoSourceNode(KXFotoSourceNode(f.source));
    ASSERT_TRUE(screensWaitFor([&f] { return !f.selectTarget->isLoading(); }));

    EXPECT_EQ(box->currentText(), QDir::toNativeSeparators(f.source.absolutePath()));
    EXPECT_EQ(box->sourceNode(), KXFotoSourceNode(f.source));
    // A folder set this way gets a row in the box like a volume does, but must not count as a
    // device.
    EXPECT_FALSE(box->isDevice());
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(f.selectTarget->fotoListView()->fotos().size(), 2);
    // "Quellordner auswählen..." picked from the list, the dialog cancelled.
    QString dialogFolder;
    QString namedWhileChoosing;
    // Queued first for the same reason as in the test before: the dialog blocks the emit below
    // until it is rejected.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogFolder = dialog->directory().absolutePath();
        namedWhileChoosing = box->currentText();
        dialog->reject();
    });
    // The entry for choosing a folder is the last one, here index 1 of 2.
    const int choose = box->count() - 1;
    box->setCurrentIndex(choose);
    // setCurrentIndex() does not emit activated(), which stands for a choice by the user, so the
    // test sends it itself.
    emit box->activated(choose);

    EXPECT_EQ(dialogFolder, f.source.absolutePath());
    // Although the index was moved to the last entry, the box must go on naming the folder while
    // the dialog is open, and keep it as its source after the cancel.
    EXPECT_EQ(namedWhileChoosing, QDir::toNativeSeparators(f.source.absolutePath()));
    EXPECT_EQ(box->sourceNode(), KXFotoSourceNode(f.source));
}
}
