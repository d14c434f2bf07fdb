/*
 * Turns a chosen photo source into a list to pick from and hands the picked photos and the target
 * folder to the importer controller. A source node goes through setFotoSourceNode to the folder
 * scanner or to the camera controller. Each answers by signal, and the receiving slot takes the
 * result into myAllInfos. From there applyFilter fills the list model, and
 * adjustNoFotosExplanationMessage decides which page of the stack is seen. Selection changes set
 * the two import buttons, and atNext makes the last checks. myAllInfos must be up to date before
 * the filter, the check box and the page are adjusted.
 */
#include "KXImporterScreenSelectTarget.h"

#include "KXAlreadyImportedFotosRegistry.h"
#include "KXDiskSpaceChecker.h"
#include "KXFotoDatabaseCamera.h"
#include "KXFotoDatabaseRegistry.h"
#include "KXFotoDelegate.h"
#include "KXFotoListModel.h"
#include "KXFotoListView.h"
#include "KXFotoSourceControllerRegistry.h"
#include "KXImporterCameraController.h"
#include "KXImporterCameraVolumes.h"
#include "KXImporterController.h"
#include "KXImporterSettings.h"
#include "KXImporterSourceComboBox.h"
#include "KXImporterTargetChooser.h"
#include "KXGUIWidgetsConfig.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// Disk-space situation of an import.
const int DISK_SITUATION_IMPORT = 5;

// The grid comes back through the pointer argument, which is written without a check and so must
// not be null. The frame has no parent yet: the caller has to put it into a layout or stack that
// takes it over, and the grid goes with it.
QFrame* newExplanationFrame(QGridLayout** grid)
{
    auto* frame = new QFrame();
    // A Qt style sheet can select widgets by such a dynamic property. It is set while the widget
    // is being built, because Qt does not restyle a widget by itself when the property changes
    // after it has been polished.
    frame->setProperty("cssstyle", QStringLiteral("ImporterFrame"));
    *grid = new QGridLayout(frame);
    (*grid)->setContentsMargins(0, 0, 0, 0);
    return frame;
}

QLabel* picture(const char* id, const QString& style = QString())
{
    auto* label = new QLabel();
    label->setPixmap(KXGUIWidgetsConfig::loadPixmapById(QString::fromLatin1(id), 'a'));
    // Without a style the property stays unset, so the label gets no style of its own.
    if (!style.isEmpty())
        label->setProperty("cssstyle", style);
    return label;
}

// Stretch factors by row and by column: (index, factor) pairs.
void stretch(QGridLayout* grid, const QList<QPair<int, int>>& rows, const QList<QPair<int, int>>& columns)
{
    // Rows and columns not listed keep Qt's default factor of 0, so spare room goes to the listed
    // ones in proportion to their factors.
    for (const auto& row : rows)
        grid->setRowStretch(row.first, row.second);
    for (const auto& column : columns)
        grid->setColumnStretch(column.first, column.second);
}

// Also called with an empty text, for labels whose wording is filled in later, such as the read
// error and the duplicates reason.
QLabel* hint(const QString& text, const QString& style)
{
    auto* label = new QLabel(text);
    label->setProperty("cssstyle", style);
    return label;
}
}

KXImporterScreenSelectTarget::KXImporterScreenSelectTarget(KXImporterController* controller,
                                                           KXImporterMainWindow* window,
                                                           KXWizardStatusWidget::Id statusId)
    : KXImporterScreenAbstract(controller, window, statusId)
{
    // Has to come first: the connections and setDeviceModel below use the list view and the source
    // box that it creates.
    setupWidget();
    setStatusText(tr("Importziel"));
    connect(&myScanner, &KXImporterFolderScanner::scanned, this, &KXImporterScreenSelectTarget::fotoListReady);
    // The end of a cancelled copy changes whether a new one may start, though the selection is the
    // same. Running the selection slot again with the current photos brings the buttons up to
    // date.
    connect(controller, &KXImporterController::importTaskCancelled, this,
            [this] { onFotoSelectionChange(myFotoListView->selectedFotos()); });
    // As a child of the screen this model lives as long as the screen does, even when a later
    // setDeviceModel gives the source box another one.
    myOwnDeviceModel = new KXImporterCameraVolumes(this);
    setDeviceModel(myOwnDeviceModel);
    connect(KXFotoSourceControllerRegistry::instance(), &KXFotoSourceControllerRegistry::controllersChanged, this,
            &KXImporterScreenSelectTarget::onSourceControllersChange);
    // Called once by hand for a camera controller that is registered already, since no change
    // signal would announce it to this screen.
    onSourceControllersChange();
}

KXImporterCameraController* KXImporterScreenSelectTarget::cameraController() const
{
    // Gives null when no controller is registered for the camera type or when it is of another
    // class, so callers have to check the result.
    return qobject_cast<KXImporterCameraController*>(
        KXFotoSourceControllerRegistry::instance()->controller(KXFotoDatabaseRegistry::cameraDatabaseType()));
}

void KXImporterScreenSelectTarget::onSourceControllersChange()
{
    KXImporterCameraController* camera = cameraController();
    // Without a camera controller there is nothing to connect. The registry's signal stays
    // connected, so the next change tries again.
    if (!camera)
        return;
    // This slot runs on each change of the registry, often with the same controller.
    // Qt::UniqueConnection keeps a repeated run from connecting twice, which would handle each
    // signal twice.
    connect(camera, &KXFotoSourceController::loadingInProgress, this,
            &KXImporterScreenSelectTarget::onFotoSourceLoadingInProgress, Qt::UniqueConnection);
    connect(camera, &KXImporterCameraController::fotosLoaded, this, &KXImporterScreenSelectTarget::deviceFotosReady,
            Qt::UniqueConnection);
}

void KXImporterScreenSelectTarget::onFotoSourceLoadingInProgress(const KXFotoSourceNode& node, bool inProgress)
{
    if (!node.isValid())
        return;
    // An entry is overwritten, not removed: a device that has finished stays in the hash with
    // false. States are kept for devices other than the current one too, so switching back to one
    // finds its state.
    myDeviceLoadingStates.insert(node, inProgress);
    adjustNoFotosExplanationMessage();
}

bool KXImporterScreenSelectTarget::isCurrentSourceNodeWaitingForFotosLoadedFromDevice() const
{
    // Looks up the node selected in the source box, not myCurrentSource. A node that has reported
    // nothing yet counts as not loading.
    return myDeviceLoadingStates.value(mySourceComboBox->sourceNode(), false);
}

void KXImporterScreenSelectTarget::deviceFotosReady(const KXFotoSourceNode& node)
{
    KXImporterCameraController* camera = cameraController();
    KXFotoInfoList infos;
    // The order of the tests matters: takeResult is reached only for the source now shown, so
    // photos of a device the user has left cannot replace the current list. It also fills
    // myDeviceReadError, which the page adjustment below reads.
    if (node != myCurrentSource || !camera || !camera->takeResult(node, &infos, &myDeviceReadError))
        return;
    myAllInfos = infos;
    applyFilter();
    adjustDuplicatesCheckBox();
    adjustNoFotosExplanationMessage();
}

KXImporterScreenSelectTarget::~KXImporterScreenSelectTarget() = default;

void KXImporterScreenSelectTarget::setDeviceModel(QAbstractItemModel* model)
{
    mySourceComboBox->setDeviceModel(model);
}

void KXImporterScreenSelectTarget::setupWidget()
{
    auto* frame = new QWidget();
    frame->setProperty("cssstyle", QStringLiteral("ImporterScreenFrame"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Creates the source box and both check boxes. The duplicates check box has to exist before
    // applyFilter or a page adjustment runs, as both read it without a null check.
    layout->addWidget(createSourceChooserWidget());
    myDeviceReadErrorLabel = hint(QString(), QStringLiteral("ImporterDeviceReadError"));
    myDeviceReadErrorLabel->setWordWrap(true);
    // Stays hidden until adjustNoFotosExplanationMessage has an error text to show.
    myDeviceReadErrorLabel->hide();
    layout->addWidget(myDeviceReadErrorLabel);

    myFotoListModel = new KXFotoListModel(this);
    myFotoListView = new KXFotoListView(frame);
    myFotoListView->setModel(myFotoListModel);
    auto* delegate = new KXFotoDelegate(myFotoListView);
    delegate->setCheckBoxesShown(true);
    delegate->setDateShown(false);
    myFotoListView->setItemDelegate(delegate);
    myFotoListView->setViewMode(QListView::IconMode);
    myFotoListView->setResizeMode(QListView::Adjust);
    // Each click picks a photo or puts it back, as its check box shows.
    myFotoListView->setSelectionMode(QAbstractItemView::MultiSelection);
    myFotoListView->setDragEnabled(false);
    myFotoListView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    myFotoListView->setMouseTracking(true);
    myFotoListView->setProperty("cssstyle", QStringLiteral("ImporterListView"));
    connect(myFotoListView, &KXFotoListView::fotoSelectionChanged, this,
            &KXImporterScreenSelectTarget::onFotoSelectionChange);
    connect(myFotoListModel, &KXFotoListModel::modelHasContent, this,
            &KXImporterScreenSelectTarget::onModelHasContent);

    myPages = new QStackedWidget(frame);
    // The pages must be added in the order of the Page enum, because its values are used as stack
    // indexes: the list is 0, the first steps 1, duplicates 2, empty source 3 and loading 4. A
    // page put in between without changing the enum would shift those after it.
    myPages->addWidget(myFotoListView);
    myPages->addWidget(createSourceTargetExplanationFrame());
    myPages->addWidget(createExplanationFrameFotosAreDuplicates());
    myPages->addWidget(createExplanationFrameFolderIsEmpty());
    myPages->addWidget(createExplanationFrameFotosAreLoading());
    // The only stretch factor in this layout, so spare height goes to the pages and not to the
    // rows above and below.
    layout->addWidget(myPages, 10);
    layout->addWidget(createNavigationBarFrame());
    setWidget(frame);
}

QWidget* KXImporterScreenSelectTarget::createSourceChooserWidget()
{
    auto* row = new QFrame();
    row->setProperty("cssstyle", QStringLiteral("ImporterSourceChooser"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    mySourceComboBox = new KXImporterSourceComboBox(row);
    mySourceComboBox->setFileDialogParent(importerMainWindow());
    mySourceComboBox->setFileDialogStartDir(QDir::homePath());
    connect(mySourceComboBox, &KXImporterSourceComboBox::sourceNodeChanged, this,
            &KXImporterScreenSelectTarget::onSourceNodeChange);
    myAutostartCheckBox = new QCheckBox(tr("BRIX Kopilo für dieses Gerät öffnen", "CHECKBOX"), row);
    myAutostartCheckBox->setEnabled(false);
    myAutostartCheckBox->hide();
    connect(myAutostartCheckBox, &QCheckBox::stateChanged, this,
            &KXImporterScreenSelectTarget::onAutostartStateChanged);
    myShowDuplicatesCheckBox = new QCheckBox(row);
    myShowDuplicatesCheckBox->setProperty("cssstyle", QStringLiteral("ImporterCheckBox"));
    // Set before the toggled signal is connected. Otherwise a stored tick would call
    // changeDuplicatesVisibility at once, and that fills myFotoListModel, which setupWidget
    // creates only after this row.
    myShowDuplicatesCheckBox->setChecked(KXImporterSettings::instance()->showDuplicates());
    myShowDuplicatesCheckBox->hide();
    connect(myShowDuplicatesCheckBox, &QCheckBox::toggled, this,
            &KXImporterScreenSelectTarget::changeDuplicatesVisibility);
    layout->addWidget(mySourceComboBox);
    layout->addWidget(myAutostartCheckBox);
    layout->addStretch(2);
    layout->addWidget(myShowDuplicatesCheckBox);
    layout->addSpacing(10);
    return row;
}

QWidget* KXImporterScreenSelectTarget::createSourceTargetExplanationFrame()
{
    QGridLayout* grid = nullptr;
    QFrame* frame = newExplanationFrame(&grid);
    grid->addWidget(picture("importer_ico_start_fotoquelle"), 0, 1);
    grid->addWidget(hint(tr("1. Quelle wählen", "LABEL"), QStringLiteral("InstructionHintLabel1")), 0, 2);
    grid->addWidget(picture("importer_ico_start_speicherort"), 1, 1);
    grid->addWidget(hint(tr("2. Speicherort festlegen", "LABEL"), QStringLiteral("InstructionHintLabel2")), 1, 2);
    // Spare width is shared 1 to 4 between the left and right margins: of 500 spare pixels, 100
    // lie left of the pictures and 400 right of the texts.
    stretch(grid, {}, {{0, 1}, {3, 4}});
    return frame;
}

QWidget* KXImporterScreenSelectTarget::createExplanationFrameFotosAreDuplicates()
{
    QGridLayout* grid = nullptr;
    QFrame* frame = newExplanationFrame(&grid);
    // Placed in the right one of the two text columns, above the text, as the check box that the
    // text speaks of is at the top right.
    grid->addWidget(picture("ico_arrow"), 1, 3);
    grid->addWidget(picture("ico_information", QStringLiteral("ImporterIconInformation")), 2, 1);
    myDuplicatesReason = hint(QString(), QStringLiteral("InstructionHintLabel"));
    // The text depends on whether the source is a device or a folder, so it is set just before the
    // page is shown.
    myDuplicatesReason->setWordWrap(true);
    grid->addWidget(myDuplicatesReason, 2, 2, 1, 2);
    QLabel* show = hint(tr("Sie können die Fotos und Videos einblenden, indem Sie oben rechts den Haken setzen oder "
                           "eine andere Quelle wählen."),
                        QStringLiteral("InstructionHintLabel"));
    show->setWordWrap(true);
    grid->addWidget(show, 3, 2, 1, 2);
    stretch(grid, {{0, 1}, {4, 1}}, {{0, 1}, {2, 1}, {3, 1}, {4, 1}});
    return frame;
}

QWidget* KXImporterScreenSelectTarget::createExplanationFrameFolderIsEmpty()
{
    QGridLayout* grid = nullptr;
    QFrame* frame = newExplanationFrame(&grid);
    QLabel* caution = picture("ico_caution", QStringLiteral("ImporterIconCaution"));
    grid->addWidget(caution, 1, 1, Qt::AlignTop);
    // Kept as a member so that the page adjustment can replace the HTML and emptySourceReason can
    // read it back. Its parent is the screen, so the text edit does not own it.
    myEmptySourceReason = new QTextDocument(this);
    auto* text = new QTextEdit(frame);
    text->setProperty("cssstyle", QStringLiteral("ImporterExplanationTextEdit"));
    text->setDocument(myEmptySourceReason);
    // Read-only, without interaction and without a frame, the text edit looks like a label but
    // still lays out the HTML list.
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setFrameShape(QFrame::NoFrame);
    grid->addWidget(text, 1, 2);
    stretch(grid, {{0, 1}, {2, 1}}, {{0, 1}, {2, 4}, {3, 1}});
    return frame;
}

QWidget* KXImporterScreenSelectTarget::createExplanationFrameFotosAreLoading()
{
    QGridLayout* grid = nullptr;
    QFrame* frame = newExplanationFrame(&grid);
    grid->addWidget(picture("ico_load", QStringLiteral("ImporterIconLoad")), 1, 1);
    grid->addWidget(hint(tr("Ihre Fotos werden geladen.", "LABEL"), QStringLiteral("InstructionHintLabel")), 1, 2);
    stretch(grid, {{0, 1}, {2, 1}}, {{0, 1}, {3, 1}});
    return frame;
}

QString KXImporterScreenSelectTarget::emptySourceReason() const
{
    // Drops the markup, so the caller gets the questions without list tags.
    return myEmptySourceReason->toPlainText();
}

QString KXImporterScreenSelectTarget::duplicatesReason() const
{
    return myDuplicatesReason->text();
}

QWidget* KXImporterScreenSelectTarget::createNavigationBarFrame()
{
    auto* frame = new QFrame();
    frame->setProperty("cssstyle", QStringLiteral("ImporterNavigationBar"));
    myNavigationBarLayout = new QGridLayout(frame);
    myNavigationBarLayout->setContentsMargins(0, 0, 0, 0);
    myTargetDescription = new QLabel(tr("Ihre Fotos und Videos werden hier gespeichert:", "LABEL"), frame);
    myTargetDescription->setProperty("cssstyle", QStringLiteral("ImporterTargetChooserDescription"));
    auto* chooserFrame = new QFrame(frame);
    chooserFrame->setProperty("cssstyle", QStringLiteral("ImporterTargetChooserFrame"));
    auto* chooserLayout = new QHBoxLayout(chooserFrame);
    chooserLayout->setContentsMargins(0, 0, 0, 0);
    chooserLayout->setSpacing(0);
    myTargetChooser = new KXImporterTargetChooser(chooserFrame);
    chooserLayout->addWidget(myTargetChooser);
    // Each directory change is stored at once as the default target, whether or not an import
    // follows.
    connect(myTargetChooser, &KXImporterTargetChooser::directoryChanged, KXImporterSettings::instance(),
            &KXImporterSettings::setDefaultTargetDir);
    myNavigationBarLayout->addWidget(myTargetDescription, 0, 0);
    myNavigationBarLayout->addWidget(chooserFrame, 1, 0);
    myNavigationBarLayout->setColumnStretch(0, 3);
    myNavigationBarLayout->setColumnStretch(1, 1);
    // The layout has to be set before this call, which puts the buttons into it. Though virtual,
    // it runs this class's version here, because the constructor of this class is already
    // executing.
    updateNavigationBarLayout();
    return frame;
}

void KXImporterScreenSelectTarget::updateNavigationBarLayout()
{
    // A button that does not exist is left out. Adding an existing one to this layout also moves
    // it into this bar's frame, so the call can be repeated to fetch the buttons back.
    if (QPushButton* next = navigationBarButton(KXImporterMainWindow::NextButton))
        myNavigationBarLayout->addWidget(next, 1, 2);
    if (QPushButton* all = navigationBarButton(KXImporterMainWindow::NextAlternativeButton))
        myNavigationBarLayout->addWidget(all, 1, 3);
}

QDir KXImporterScreenSelectTarget::targetDirectory() const
{
    return myTargetChooser->directory();
}

KXFotoList KXImporterScreenSelectTarget::selectedFotos() const
{
    return myFotoListView->selectedFotos();
}

int KXImporterScreenSelectTarget::currentPage() const
{
    return myPages->currentIndex();
}

void KXImporterScreenSelectTarget::setFotoSourceNode(const KXFotoSourceNode& node)
{
    // Set before anything else, because the slots called further down compare with it or choose
    // the page by it.
    myCurrentSourceUrl = node.url();
    myCurrentSource = node;
    // A scan still running for the old source stops and its result is
    // dropped: only the newest scan is handed out.
    myScanner.cancel();
    myLoading = false;
    // Old photos and the old error go before the new read starts, and applyFilter empties the
    // list. Otherwise the former source's photos could still be picked and imported under the new
    // one.
    myAllInfos.clear();
    myDeviceReadError.clear();
    applyFilter();
    KXImporterCameraController* camera = cameraController();
    const bool device = node.isValid() && mySourceComboBox->isDevice(node);
    // A device is read by the camera controller, which tells when it reads.
    if (device && camera) {
        // myLoading stays false for a device: its progress comes through
        // onFotoSourceLoadingInProgress and is kept in myDeviceLoadingStates.
        camera->load(node);
    } else if (node.isValid() && node.url().isLocalFile()) {
        // A folder takes over, so a device read still under way is stopped. A device with a local
        // path also comes here when there is no camera controller; it is then scanned like a
        // folder but not stored as the default source.
        if (camera)
            camera->cancel();
        if (!device) {
            KXImporterSettings::instance()->setDefaultSource(node.url());
            // A folder given on the command line is shown: the box names it
            // too, rather than "Quellordner auswählen..." above its photos.
            mySourceComboBox->addFolderNode(node);
        }
        // The dialog for another folder opens at the source shown, not at home.
        mySourceComboBox->setFileDialogStartDir(node.url().toLocalFile());
        myScanner.start(QDir(node.url().toLocalFile()));
        myLoading = true;
    }
    // If the box reports this change back while a folder is being scanned, onSourceNodeChange sees
    // the same URL with myLoading set and returns, so the scan is not started twice.
    mySourceComboBox->setCurrentSourceNode(node);
    adjustAutostartCheckBox(node);
    adjustNoFotosExplanationMessage();
}

KXFotoDatabaseCamera* KXImporterScreenSelectTarget::cameraDatabase() const
{
    return KXFotoDatabaseRegistry::instance()->database(KXFotoDatabaseRegistry::cameraDatabaseType());
}

void KXImporterScreenSelectTarget::adjustAutostartCheckBox(const KXFotoSourceNode& node)
{
    KXFotoDatabaseCamera* database = cameraDatabase();
    // Without a camera database the choice could be neither read nor stored, so the box is not
    // offered.
    if (!database) {
        myAutostartCheckBox->hide();
        return;
    }
    // Setting the state from the database stores nothing anew.
    const QSignalBlocker blocker(myAutostartCheckBox);
    myAutostartCheckBox->setChecked(database->autoStart(node.url()));
    // Enabled and visible are separate: where autostart is allowed, the box is still seen for a
    // folder but greyed out, as it applies to devices.
    myAutostartCheckBox->setEnabled(mySourceComboBox->isDevice(node));
    myAutostartCheckBox->setVisible(database->autoStartAllowed());
}

void KXImporterScreenSelectTarget::onAutostartStateChanged(int state)
{
    // Stored for the node selected in the source box. A partly checked state counts as off.
    const KXFotoSourceNode node = mySourceComboBox->sourceNode();
    KXFotoDatabaseCamera* database = cameraDatabase();
    if (node.isValid() && database)
        database->setAutoStart(node.url(), state == Qt::Checked);
}

void KXImporterScreenSelectTarget::fotoListReady()
{
    KXFotoInfoList infos;
    // When the scanner has no result to give, all stays as it was, including the loading state.
    if (!myScanner.takeResult(&infos))
        return;
    myLoading = false;
    myAllInfos = infos;
    applyFilter();
    adjustDuplicatesCheckBox();
    adjustNoFotosExplanationMessage();
}

void KXImporterScreenSelectTarget::onSourceNodeChange(const KXFotoSourceNode& node)
{
    // Choices are ignored while another screen is shown or before the screen belongs to a wizard,
    // so a change in the box cannot replace the photos during a later step.
    if (!wizard() || !wizard()->isCurrentScreen(this))
        return;
    // A folder chosen again is looked at anew (new photos may have come);
    // a device or a folder still being read is left as it is.
    if (node.url() == myCurrentSourceUrl && (!node.isValid() || myLoading || mySourceComboBox->isDevice(node)))
        return;
    setFotoSourceNode(node);
    adjustNoFotosExplanationMessage();
}

void KXImporterScreenSelectTarget::setTargetDirectory(const QDir& target)
{
    myTargetChooser->setDirectory(target);
}

int KXImporterScreenSelectTarget::numberOfDuplicates() const
{
    const KXAlreadyImportedFotosRegistry* registry = KXAlreadyImportedFotosRegistry::instance();
    int count = 0;
    // Counts over all photos of the source, not over those shown. With 10 photos of which 4 were
    // imported before, the result is 4 whether or not the check box is ticked.
    for (const KXFotoInfo& info : myAllInfos)
        count += registry->contains(info.foto) ? 1 : 0;
    return count;
}

void KXImporterScreenSelectTarget::applyFilter()
{
    KXFotoInfoList shown;
    const bool showAll = myShowDuplicatesCheckBox->isChecked();
    const KXAlreadyImportedFotosRegistry* registry = KXAlreadyImportedFotosRegistry::instance();
    // The order of myAllInfos is kept. With 10 photos of which 4 were imported before, 6 reach the
    // model while the box is unticked and all 10 when it is ticked.
    for (const KXFotoInfo& info : qAsConst(myAllInfos)) {
        if (showAll || !registry->contains(info.foto))
            shown.append(info);
    }
    myFotoListModel->setFotoList(shown);
    // A new list changes the total and perhaps the selection, and both appear in the button texts,
    // so the buttons are worked out again.
    if (wizard() && wizard()->isCurrentScreen(this))
        onFotoSelectionChange(myFotoListView->selectedFotos());
}

void KXImporterScreenSelectTarget::changeDuplicatesVisibility(bool show)
{
    // The choice is saved on each call, so it also sets the check box when the screen is next
    // built.
    KXImporterSettings::instance()->setShowDuplicates(show);
    applyFilter();
    adjustNoFotosExplanationMessage();
}

void KXImporterScreenSelectTarget::onModelHasContent()
{
    adjustDuplicatesCheckBox();
    adjustNoFotosExplanationMessage();
}

void KXImporterScreenSelectTarget::adjustDuplicatesCheckBox()
{
    const int duplicates = numberOfDuplicates();
    // With no duplicates the box would have no effect, so it is hidden. Its tick is kept and still
    // counts in applyFilter.
    myShowDuplicatesCheckBox->setVisible(duplicates > 0);
    myShowDuplicatesCheckBox->setText(tr("%1 bereits importierte Fotos und Videos anzeigen").arg(duplicates));
}

void KXImporterScreenSelectTarget::adjustNoFotosExplanationMessage()
{
    const int all = myAllInfos.size();
    const int duplicates = numberOfDuplicates();
    // The list is shown when at least one photo passes the filter. Of 10 photos with 4 duplicates
    // it is; with 10 duplicates it is only when the box is ticked; with no photos it is not.
    if (all > 0 && !(duplicates == all && !myShowDuplicatesCheckBox->isChecked())) {
        myPages->setCurrentIndex(ListPage);
    } else if (!myCurrentSourceUrl.isValid() || myCurrentSourceUrl.isEmpty()) {
        // Judged by the source shown, not by the box's item: a folder given
        // on the command line is not in the box, and its scan, its emptiness
        // or its imported photos are told instead of the first steps.
        myPages->setCurrentIndex(SourceTargetPage);
    } else if (myLoading || isCurrentSourceNodeWaitingForFotosLoadedFromDevice()) {
        // Tested before the empty case, because the list is empty during a read too and would
        // otherwise be reported as having no photos.
        myPages->setCurrentIndex(LoadingPage);
    } else if (duplicates < 1) {
        // Fewer than one duplicate means no photos at all here: a source with photos gets past the
        // first test only when all of them are duplicates.
        myEmptySourceReason->setHtml(folderIsEmptyReasonText());
        myPages->setCurrentIndex(EmptySourcePage);
    } else {
        myDuplicatesReason->setText(fotosAreDuplicatesReasonText());
        myPages->setCurrentIndex(DuplicatesPage);
    }
    myDeviceReadErrorLabel->setText(myDeviceReadError);
    // On the empty-source page the device text already begins with this error, so the label would
    // show it twice.
    myDeviceReadErrorLabel->setVisible(!myDeviceReadError.isEmpty() && myPages->currentIndex() != EmptySourcePage);
}

QString KXImporterScreenSelectTarget::fotosAreDuplicatesReasonText() const
{
    if (mySourceComboBox->isDevice(fotoSourceNode()))
        return tr("Die Fotos und Videos von diesem Gerät wurden bereits importiert und sind deshalb ausgeblendet.");
    return tr("Die Fotos und Videos dieses Quellordners wurden bereits importiert und sind deshalb ausgeblendet.");
}

QString KXImporterScreenSelectTarget::folderIsEmptyReasonText() const
{
    if (!mySourceComboBox->isDevice(fotoSourceNode()))
        return tr("Der ausgewählte Quellordner enthält keine Fotos und Videos.");
    QString items;
    // Each question becomes one list item, so a further question needs only another entry here.
    for (const QString& question : {tr("Haben Sie vor dem Start des Kopilos das Gerät entsperrt?"),
                                    tr("Sind Fotos auf dem Gerät vorhanden?")})
        items += QStringLiteral("<li style=\"line-height: 150%\">%1</li>").arg(question);
    // What the camera answered comes first: it says best what to do.
    const QString answer = myDeviceReadError.isEmpty() ? QString()
                                                       : QStringLiteral("<p>%1</p>").arg(myDeviceReadError.toHtmlEscaped());
    // The result goes to setHtml. That is why the camera's answer is escaped above: a "<" in it
    // would otherwise be read as the start of a tag.
    return answer + tr("Fotodaten nicht verfügbar. Bitte prüfen Sie:")
           + QStringLiteral("<ul style=\"list-style-type:square\">%1</ul>").arg(items);
}

void KXImporterScreenSelectTarget::onFotoSelectionChange(const KXFotoList& selected)
{
    if (!wizard() || !wizard()->isCurrentScreen(this))
        return;
    const int s = selected.size();
    // The total is what the view holds after filtering, so hidden duplicates are not counted in
    // the button text.
    const int a = myFotoListView->fotos().size();
    // Until a cancelled copy has stopped, no new copy may start.
    const bool mayStart = !importerController()->isCancelPending();
    // True for a real part of the list. With 3 of 10 picked, the first button reads 3 von 10 and
    // is the default. With 0 or 10 picked it is disabled and the button for all becomes the
    // default. With an empty list both are disabled.
    const bool part = s > 0 && s < a;
    if (part) {
        setNavigationBarButtonText(KXImporterMainWindow::NextButton,
                                   tr("%1 von %2 Fotos/Videos importieren", "BUTTON").arg(s).arg(a));
    } else {
        setNavigationBarButtonText(KXImporterMainWindow::NextButton, tr("Ausgewählte Dateien importieren", "BUTTON"));
    }
    setNavigationBarButtonEnabled(KXImporterMainWindow::NextButton, part && mayStart);
    setNavigationBarButtonDefault(KXImporterMainWindow::NextButton, part);
    setNavigationBarButtonEnabled(KXImporterMainWindow::NextAlternativeButton, a > 0 && mayStart);
    setNavigationBarButtonDefault(KXImporterMainWindow::NextAlternativeButton, a > 0 && !part);
}

void KXImporterScreenSelectTarget::onNextAlternativeClick()
{
    if (!wizard() || !wizard()->isCurrentScreen(this))
        return;
    // The selection must be complete before the wizard moves on, because atNext takes the photos
    // to import from it.
    myFotoListView->selectReallyAll();
    wizard()->next();
}

void KXImporterScreenSelectTarget::afterShow()
{
    KXImporterScreenAbstract::afterShow();
    importerMainWindow()->setProgressBarVisible(false);
    setHeadingText(tr("Bitte wählen Sie Fotos und Videos, die Sie importieren möchten."));
    setNavigationBarButtonText(KXImporterMainWindow::NextButton, tr("Ausgewählte Dateien importieren", "BUTTON"));
    setNavigationBarButtonText(KXImporterMainWindow::NextAlternativeButton, tr("Alle importieren", "BUTTON"));
    setNavigationBarButtonEnabled(KXImporterMainWindow::NextButton, false);
    setNavigationBarButtonEnabled(KXImporterMainWindow::NextAlternativeButton, false);
    myFotoListView->clearSelection();
    // Called directly as well, so that the buttons are set even when nothing was selected and
    // clearing changed nothing.
    onFotoSelectionChange(KXFotoList());
    adjustDuplicatesCheckBox();
    adjustNoFotosExplanationMessage();
    // The photos imported last time are hidden now, unless the box shows them.
    changeDuplicatesVisibility(myShowDuplicatesCheckBox->isChecked());
}

bool KXImporterScreenSelectTarget::diskSpaceAvailable() const
{
    qint64 neededKB = 0;
    // Each file is rounded up to whole kilobytes before adding: 1 byte counts as 1, 1024 bytes as
    // 1 and 1025 bytes as 2. A file that no longer exists has size 0 and adds nothing.
    for (const KXFoto& foto : selectedFotos())
        neededKB += (QFileInfo(foto.path()).size() + 1023) / 1024;
    return KXDiskSpaceChecker().check(myTargetChooser->directory(), DISK_SITUATION_IMPORT, neededKB);
}

bool KXImporterScreenSelectTarget::atNext()
{
    // A cancelled copy that has not stopped yet still reads the mapping.
    if (importerController()->isCopying())
        return false;
    // The tests stop at the first failure. The typed path is checked before the disk space, since
    // the space check uses the chooser's directory.
    if (!KXImporterScreenAbstract::atNext() || !myTargetChooser->checkManuallyEditedPath() || !diskSpaceAvailable())
        return false;
    // Reached only after all checks have passed, so a refused step leaves the controller's source
    // and target as they were.
    importerController()->configureSourceAndTarget(selectedFotos(), myTargetChooser->directory());
    return true;
}
