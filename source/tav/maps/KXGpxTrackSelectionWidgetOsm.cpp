/*
 * Lists the tracks of one selected map area and swaps the list for an editor when a track is to be
 * configured. The current row of the list view ties the two together: selecting a row loads its
 * track into the editor, and the editor's changes are written to that row of the model. The
 * model's dataChanged then leads to informTheWorld, which emits the whole list with the area. In
 * the other direction the area's contentChanged starts a timer, and updateContentNow reads the
 * tracks back through setTracks, which tries to keep the current row.
 */
#include "KXGpxTrackSelectionWidgetOsm.h"

#include "KXActionRegistry.h"
#include "KXColumnFoldingToolBar.h"
#include "KXFullyVisibleListView.h"
#include "KXGeoLocationSettings.h"
#include "KXGPXConfiguredTrack.h"
#include "KXGPXTrackConfigurationEditor.h"
#include "KXGPXTrackEditDeleteDelegate.h"
#include "KXGPXTrackListModel.h"
#include "KXGUIWidgetsConfig.h"
#include "KXLogger.h"
#include "KXMapPointsOfInterestController.h"
#include "KXMapsCommon.h"
#include "KXSquish.h"
#include "KXTrackFileReader.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const int REFRESH_DELAY_MS = 100;
const char* const USAGE_NAME = "trackConfig";

using KXMapsCommon::logOSM;
using KXMapsCommon::setCssStyle;

// The action "save", for example, is logged as "DIALOG:otherTargets ACTION:save NAME:trackConfig".
void logUsage(const char* action)
{
    KXLogger::instance()->legacyLog(QStringLiteral("DIALOG:otherTargets ACTION:%1 NAME:%2")
                                        .arg(QString::fromLatin1(action), QString::fromLatin1(USAGE_NAME)));
}
} // namespace

KXGpxTrackSelectionWidgetOsm::KXGpxTrackSelectionWidgetOsm(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addWidget(createTrackStack());
    layout->addSpacing(6);
    // The tool bar goes under the route button: beside it, the two would
    // need more than a narrow dock's width.
    layout->addWidget(createAddRouteRow());
    layout->addWidget(createToolBarRow());

    myRefreshTimer.setSingleShot(true);
    myRefreshTimer.setInterval(REFRESH_DELAY_MS);
    connect(&myRefreshTimer, &QTimer::timeout, this, &KXGpxTrackSelectionWidgetOsm::updateContentNow);
    emit thereIsATrack(false);
}

QWidget* KXGpxTrackSelectionWidgetOsm::createTrackStack()
{
    auto* stack = new QWidget(this);
    setCssStyle(stack, "trackEditorStyle");
    auto* layout = new QVBoxLayout(stack);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createListPart());
    myEditor = new KXGPXTrackConfigurationEditor(stack);
    setCssStyle(myEditor, "KXGPXTrackConfigurationEditor");
    layout->addWidget(myEditor);
    connectEditor();
    // Switches the visibility of both myListView and myEditor, so it can run only after
    // createListPart and the creation of the editor.
    showStackItem(0);
    return stack;
}

QWidget* KXGpxTrackSelectionWidgetOsm::createListPart()
{
    myListPart = new QWidget(this);
    setCssStyle(myListPart, "DockWidgetBackgroundStyle");
    auto* layout = new QVBoxLayout(myListPart);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(8);
    mySelectionLabel = new QLabel(tr("Ihre Auswahl:"), myListPart);
    // Stays hidden until a model reset leaves at least one row.
    mySelectionLabel->hide();
    layout->addWidget(mySelectionLabel);
    layout->addSpacing(4);

    myListView = new KXFullyVisibleListView(myListPart);
    myListView->setInternalDragAndDropEnabled(true);
    myListView->configureInvisibleSingeSelection();
    setCssStyle(myListView, "trackListView");
    KXSquish::setObjectName(myListView, QStringLiteral("trackTableView"));
    myListView->setWordWrap(true);
    myModel = new KXGPXTrackListModel(myListView);
    myListView->setModel(myModel);
    auto* delegate = new KXGPXTrackEditDeleteDelegate(myListView);
    myListView->setItemDelegate(delegate);
    connect(delegate, &KXGPXTrackEditDeleteDelegate::editItem, this, &KXGpxTrackSelectionWidgetOsm::editItem);
    connect(delegate, &KXGPXTrackEditDeleteDelegate::deleteItem, this, &KXGpxTrackSelectionWidgetOsm::deleteItem);
    layout->addWidget(myListView);

    // The view gets its selection model from setModel, so this has to stay below that call.
    connect(myListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KXGpxTrackSelectionWidgetOsm::selectionChanged);
    connect(myModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) { dataChanged(topLeft, bottomRight); });
    connect(myListView, &QAbstractItemView::doubleClicked, this, &KXGpxTrackSelectionWidgetOsm::listItemDoubleClicked);
    // The queued connection lets the view finish handling the click before it scrolls; a direct
    // one would scroll in the middle of it.
    connect(myListView, &QAbstractItemView::clicked, myListView, &QAbstractItemView::scrollToTop, Qt::QueuedConnection);
    connect(myListView, &QAbstractItemView::clicked, this, &KXGpxTrackSelectionWidgetOsm::startTrackAnimation);
    connect(myModel, &KXGPXTrackListModel::pleaseSelectTrack, this, &KXGpxTrackSelectionWidgetOsm::setCurrentTrack);
    connect(myModel, &QAbstractItemModel::modelReset, this,
            [this] { mySelectionLabel->setVisible(myModel->rowCount() > 0); });
    // An emptied list has nothing to edit.
    connect(myModel, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (myModel->rowCount() == 0 && showsEditor())
            showStackItem(0);
    });
    // A reset can empty the list without rowsRemoved, so it needs the same check. Both handlers
    // read myEditor, which createTrackStack creates only after this method returns; the model must
    // not be emptied before then.
    connect(myModel, &QAbstractItemModel::modelReset, this, [this] {
        if (myModel->rowCount() == 0 && showsEditor())
            showStackItem(0);
    });
    return myListPart;
}

QWidget* KXGpxTrackSelectionWidgetOsm::createAddRouteRow()
{
    auto* row = new QWidget(this);
    setCssStyle(row, "DockWidgetBackgroundStyle");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* addRoute = new QToolButton(row);
    setCssStyle(addRoute, "2ndLevelToolButton");
    addRoute->setIcon(KXGUIWidgetsConfig::loadIconById(QStringLiteral("ico_add_route")));
    addRoute->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addRoute->setText(tr("Route hinzufügen..."));
    addRoute->setToolTip(tr("GPX-, KML- oder KMZ-Datei hinzufügen..."));
    connect(addRoute, &QToolButton::clicked, this, &KXGpxTrackSelectionWidgetOsm::addFilePressed);
    layout->addWidget(addRoute);
    layout->addStretch();
    return row;
}

QWidget* KXGpxTrackSelectionWidgetOsm::createToolBarRow()
{
    auto* row = new QWidget(this);
    setCssStyle(row, "DockWidgetBackgroundStyle");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* toolBar = new KXColumnFoldingToolBar(row);
    // Pins of the map's photos and removing pins: carried out by the map pins controller.
    for (int actionType : {371, 362}) {
        // An action type without a declared action becomes a separator instead of being left out.
        if (QAction* action = KXActionRegistry::instance()->declaredAction(actionType))
            toolBar->addAction(action);
        else
            toolBar->addSeparator();
    }
    layout->addWidget(toolBar);
    layout->addStretch();
    return row;
}

void KXGpxTrackSelectionWidgetOsm::connectEditor()
{
    using Editor = KXGPXTrackConfigurationEditor;
    using Self = KXGpxTrackSelectionWidgetOsm;
    // Editor changes go to the model by way of userChangedTheCurrentTrack; the editor itself never
    // touches the list.
    connect(myEditor, &Editor::configurationChangedByUser, this, &Self::userChangedTheCurrentTrack);
    connect(myEditor, &Editor::closing, this, &Self::gotoListTab);
    // These two signals come from selectionChanged and tell the editor whether there is a track to
    // step to; the editor's step requests come back through the two select connections below.
    connect(this, &Self::nextElementAvailable, myEditor, &Editor::nextElementAvailable);
    connect(this, &Self::previousElementAvailable, myEditor, &Editor::previousElementAvailable);
    connect(myEditor, &Editor::selectNextElement, this, &Self::selectNextElement);
    connect(myEditor, &Editor::selectPreviousElement, this, &Self::selectPreviousElement);
    connect(myEditor, &Editor::setPin, this, &Self::setPin);
    connect(myEditor, &Editor::saveToPreferencesClicked, this, &Self::saveToPreferencesClicked);
    connect(myEditor, &Editor::applyDefaultTrackConfigurationToCurrent, this,
            &Self::applyDefaultTrackConfigurationToCurrent);
    connect(myEditor, &Editor::applyDefaultTrackConfigurationToAll, this, &Self::applyDefaultTrackConfigurationToAll);
    connect(myEditor, &Editor::setPreferencesToFactoryDefaultsClicked, this,
            &Self::setPreferencesToFactoryDefaultsClicked);
}

bool KXGpxTrackSelectionWidgetOsm::showsEditor() const
{
    // Asks for isHidden rather than isVisible: isHidden reflects only the editor's own hide or
    // show, so the answer stays right while a parent, such as a closed dock, is not visible.
    return !myEditor->isHidden();
}

void KXGpxTrackSelectionWidgetOsm::showStackItem(int item)
{
    // Item 0 is the list and item 1 the editor; any other number hides both and is logged as
    // "none". Only the list view is switched, not the part around it that also holds the label.
    myListView->setVisible(item == 0);
    myEditor->setVisible(item == 1);
    const QString which = !myListView->isHidden() ? QStringLiteral("trackselection")
                          : !myEditor->isHidden() ? QStringLiteral("details")
                                                  : QStringLiteral("none");
    logOSM(QStringLiteral("ACTION:showDetails WHICH:%1").arg(which));
    myListView->scrollToTop();
}

KXGPXConfiguredTrackList KXGpxTrackSelectionWidgetOsm::tracks() const
{
    return myModel->tracks();
}

void KXGpxTrackSelectionWidgetOsm::setTracks(const KXGPXTrackSelection& selection)
{
    // Row and count must be read before setSelection replaces the rows, since the current index
    // may not survive that.
    const int row = currentRow();
    const int previousCount = myModel->rowCount();
    myModel->setSelection(selection);
    const int count = myModel->rowCount();
    // Tracks gone while one is edited (the undo of adding a file, say): the
    // edited track may be among them, so the list shows again.
    if (count < previousCount && showsEditor())
        showStackItem(0);
    if (count > 0) {
        // Keeps the row within the new list: row 4 with 3 tracks left becomes 2, and -1 for no
        // current row becomes 0.
        const int newRow = qMax(0, qMin(row, count - 1));
        // Reading the same track again keeps the values that cancelling restores.
        myKeepValuesOnSelection = newRow != row;
        // A selectionChanged set off here runs inside the call and reads the flag, which is why
        // the flag is set just before and put back to true right after.
        setCurrentTrack(newRow);
        myKeepValuesOnSelection = true;
        myListView->scrollToTop();
    }
    emit thereIsATrack(count > 0);
}

int KXGpxTrackSelectionWidgetOsm::currentRow() const
{
    const QModelIndex current = myListView->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void KXGpxTrackSelectionWidgetOsm::editorSelectionChanged(KXAreaAbstractList theAreas)
{
    // Anything but a single area of this type counts as no target, which later disables the
    // widget.
    KXAreaOsm* target = theAreas.size() == 1 ? qobject_cast<KXAreaOsm*>(theAreas.first()) : nullptr;
    if (target == myTargetArea)
        return;
    if (myTargetArea)
        disconnect(myTargetArea, &KXAreaAbstract::contentChanged, this, &KXGpxTrackSelectionWidgetOsm::updateContent);
    myTargetArea = target;
    if (myTargetArea)
        connect(myTargetArea, &KXAreaAbstract::contentChanged, this, &KXGpxTrackSelectionWidgetOsm::updateContent);
    updateContent();
    // The list returns at once, while its rows follow only when the timer fires; this way the
    // editor does not stay open on a track of the former map.
    showStackItem(0);
}

void KXGpxTrackSelectionWidgetOsm::updateContent()
{
    // The first change of a burst fixes the time of the refresh and later ones join it. Restarting
    // the timer instead would delay the refresh for as long as changes keep coming.
    if (!myRefreshTimer.isActive())
        myRefreshTimer.start();
}

void KXGpxTrackSelectionWidgetOsm::updateContentNow()
{
    setEnabled(myTargetArea != nullptr);
    // Without a map the rows stay as they were, only disabled.
    if (myTargetArea)
        setTracks(myTargetArea->trackSelection());
}

void KXGpxTrackSelectionWidgetOsm::loadTrack(const QModelIndex& index, bool keep)
{
    if (!index.isValid())
        return;
    const KXGPXConfiguredTrack track = myModel->trackAt(index);
    // The editor is first told which display options the track's effective shape offers and is
    // then given the values. With keep, the same configuration also becomes the state that
    // cancelling restores; without it an earlier state stays in force.
    myEditor->configure(track.effectiveShape().availableDisplayOptions(), track.naturalShape());
    myEditor->setValues(track.configuration(), track.name(), track.effectiveShape());
    if (keep)
        myEditor->conserveValues(track.configuration());
}

void KXGpxTrackSelectionWidgetOsm::selectionChanged()
{
    const int row = currentRow();
    const int count = myModel->rowCount();
    if (myListView->currentIndex().isValid())
        loadTrack(myListView->currentIndex(), myKeepValuesOnSelection);
    // With 3 tracks, row 0 has a next but no previous one (0 < 2, 0 >= 1 fails), and row 2 the
    // reverse. In an empty list the row is -1 and both are false, as -1 < -1 fails.
    emit nextElementAvailable(row < count - 1);
    emit previousElementAvailable(row >= 1);
    emit thereIsATrack(count > 0);
}

void KXGpxTrackSelectionWidgetOsm::listItemDoubleClicked(QModelIndex theIndex)
{
    if (!theIndex.isValid())
        return;
    // Loaded explicitly because a double click on the row that is already current causes no
    // selectionChanged. Passing true makes the values at the opening of the editor the ones that
    // cancelling goes back to.
    loadTrack(theIndex, true);
    showStackItem(1);
}

void KXGpxTrackSelectionWidgetOsm::editItem(int row)
{
    setCurrentTrack(row);
    const QModelIndex index = myModel->index(row, 0);
    if (!index.isValid())
        return;
    // As with a double click, setCurrentTrack alone would load nothing if the row was already
    // current.
    loadTrack(index, true);
    showStackItem(1);
}

void KXGpxTrackSelectionWidgetOsm::gotoListTab()
{
    showStackItem(0);
}

void KXGpxTrackSelectionWidgetOsm::setCurrentTrack(int theIndex)
{
    myListView->setCurrentIndex(myModel->index(theIndex, 0));
    myListView->scrollToTop();
}

void KXGpxTrackSelectionWidgetOsm::selectNextElement()
{
    const QModelIndex current = myListView->currentIndex();
    if (!current.isValid())
        return;
    // Past the last row the sibling is invalid, so stepping stops there and does not wrap around.
    // Setting the current index is enough to load the track, by way of selectionChanged.
    const QModelIndex next = current.sibling(current.row() + 1, current.column());
    if (!next.isValid())
        return;
    myListView->setCurrentIndex(next);
    myListView->scrollToTop();
    logOSM(QStringLiteral("ACTION:selectNextElement"));
}

void KXGpxTrackSelectionWidgetOsm::selectPreviousElement()
{
    const QModelIndex current = myListView->currentIndex();
    if (!current.isValid())
        return;
    // Above row 0 the sibling is invalid, so there is no wrap to the end either.
    const QModelIndex previous = current.sibling(current.row() - 1, current.column());
    if (!previous.isValid())
        return;
    myListView->setCurrentIndex(previous);
    myListView->scrollToTop();
    logOSM(QStringLiteral("ACTION:selectPreviousElement"));
}

void KXGpxTrackSelectionWidgetOsm::moveCurrentElementToFront()
{
    const int row = currentRow();
    // Covers both the first row and no current row (-1). Each call moves the track by one place:
    // row 2 goes to row 1, not to the top.
    if (row <= 0)
        return;
    myModel->moveTrack(row, row - 1);
    // The track is selected again at its new row, so repeated calls carry the same track along.
    setCurrentTrack(row - 1);
}

void KXGpxTrackSelectionWidgetOsm::moveCurrentElementToRear()
{
    const int row = currentRow();
    // With 3 tracks row 1 may still move to row 2, while row 2 stops here because 2 >= 2.
    if (row < 0 || row >= myModel->rowCount() - 1)
        return;
    myModel->moveTrack(row, row + 1);
    setCurrentTrack(row + 1);
}

void KXGpxTrackSelectionWidgetOsm::startTrackAnimation(QModelIndex clicked)
{
    emit pleaseAnimateTrack(clicked.row());
}

void KXGpxTrackSelectionWidgetOsm::informTheWorld(bool pleaseRefitArea)
{
    if (!myTargetArea)
        return;
    // Counts only what is really emitted; userChangedTheCurrentTrack compares the count to find
    // out whether a nested call has already sent the tracks.
    ++myAnnouncements;
    emit tracksChanged(myModel->tracks(), myTargetArea, pleaseRefitArea);
}

void KXGpxTrackSelectionWidgetOsm::userChangedTheCurrentTrack(KXGPXTrackConfiguration theConfiguration)
{
    const int row = currentRow();
    if (row < 0 || !myTargetArea)
        return;
    // The model announces the change by dataChanged, which already sends the
    // tracks: one change of the user is one step to undo.
    const int announcements = myAnnouncements;
    myModel->setConfiguration(row, theConfiguration);
    // If setConfiguration led to dataChanged, the count has gone up, say from 7 to 8, and nothing
    // more is sent. If the model stayed silent, it is still 7 and the tracks are sent here. This
    // relies on dataChanged being delivered within the call, so that connection must not be
    // queued.
    if (announcements == myAnnouncements)
        informTheWorld(false);
}

void KXGpxTrackSelectionWidgetOsm::dataChanged(QModelIndex topLeft, QModelIndex bottomRight)
{
    const int row = currentRow();
    // The editor is reloaded only if the current row lies in the changed range: a change of rows 1
    // to 3 matters for row 2 but not for row 4. Passing false keeps the values that cancelling
    // restores as they were before the change.
    if (row >= 0 && topLeft.row() <= row && row <= bottomRight.row())
        loadTrack(myListView->currentIndex(), false);
    informTheWorld(false);
}

void KXGpxTrackSelectionWidgetOsm::addFilePressed()
{
    logOSM(QStringLiteral("ACTION:gpxDialog VALUE:show"));
    const QString path = KXGPXConfiguredTrackList::askForFile();
    // An empty path gives an empty list without calling the reader, so a dismissed dialog and a
    // file that yields no valid list take the same way out and are both logged as "cancel".
    const KXGPXConfiguredTrackList list = path.isEmpty() ? KXGPXConfiguredTrackList() : KXTrackFileReader::read(path);
    if (!list.isValid()) {
        logOSM(QStringLiteral("ACTION:gpxDialog VALUE:cancel"));
        return;
    }
    logOSM(QStringLiteral("ACTION:gpxDialog VALUE:accept"));
    myModel->addTracks(list);
    // True asks the receiver to refit the map's area, as adding and deleting tracks do; a change
    // to a track's configuration passes false.
    informTheWorld(true);
    emit thereIsATrack(true);
}

void KXGpxTrackSelectionWidgetOsm::addBeeline(KXGPXTrack theTrack)
{
    // The stored default as stored: a beeline keeps the default's track shape.
    const KXGPXConfiguredTrack beeline(theTrack, KXGeoLocationSettings::instance()->defaultTrackConfiguration());
    myModel->addTracks(KXGPXConfiguredTrackList(beeline));
    informTheWorld(true);
    emit thereIsATrack(true);
}

void KXGpxTrackSelectionWidgetOsm::deleteItem(int row)
{
    const QModelIndex index = myModel->index(row, 0);
    if (!index.isValid())
        return;
    logOSM(QStringLiteral("ACTION:removeTrack"));
    // Removing the last row also brings the list back if the editor is open, through the
    // rowsRemoved handler. The row count is read only afterwards, so that thereIsATrack reflects
    // the list without this track.
    myModel->remove(index);
    emit thereIsATrack(myModel->rowCount() > 0);
    informTheWorld(true);
}

void KXGpxTrackSelectionWidgetOsm::setPin(double relativePosition, KXDecorationClipart* theClipart)
{
    const QModelIndex current = myListView->currentIndex();
    if (!current.isValid() || !myTargetArea)
        return;
    // The fraction is turned into a geographic position on the current track; the pin is then
    // created by the controller on the map, and the track list stays unchanged.
    const KXGeoPosition position = myModel->trackAt(current).positionRelativeFromStart(relativePosition);
    KXMapPointsOfInterestController::instance()->createClipartPinAtGeoPosition(theClipart, myTargetArea, position,
                                                                               true);
}

// The stored default with its track shape cleared, so that applying it to existing tracks does not
// spread a shape stored with it. addBeeline reads the setting directly instead and keeps that
// shape.
KXGPXTrackConfiguration KXGpxTrackSelectionWidgetOsm::defaultAsApplied()
{
    KXGPXTrackConfiguration configuration = KXGeoLocationSettings::instance()->defaultTrackConfiguration();
    configuration.setTrackShape(KXGPXTrackShape(0));
    return configuration;
}

void KXGpxTrackSelectionWidgetOsm::saveToPreferencesClicked()
{
    const QModelIndex current = myListView->currentIndex();
    if (!current.isValid())
        return;
    KXGPXTrackConfiguration configuration = myModel->trackAt(current).configuration();
    // Only the copy loses its shape; the track in the model keeps its own.
    configuration.setTrackShape(KXGPXTrackShape(0));
    KXGeoLocationSettings::instance()->setDefaultTrackConfiguration(configuration);
    logUsage("save");
}

void KXGpxTrackSelectionWidgetOsm::applyDefaultTrackConfigurationToCurrent()
{
    logUsage("applyToCurrent");
    const QModelIndex current = myListView->currentIndex();
    // Nothing is sent from here: the tracks go out only through the model's dataChanged. The same
    // holds for applying the default to all tracks.
    if (current.isValid())
        myModel->setConfiguration(current, defaultAsApplied());
}

void KXGpxTrackSelectionWidgetOsm::applyDefaultTrackConfigurationToAll()
{
    logUsage("applyToAll");
    myModel->setConfigurationToAll(defaultAsApplied());
}

void KXGpxTrackSelectionWidgetOsm::restoreFactoryDefaultForTrackConfiguration()
{
    KXGPXTrackConfiguration configuration = KXGPXTrackConfiguration::defaultValue();
    configuration.setTrackShape(KXGPXTrackShape(0));
    KXGeoLocationSettings::instance()->setDefaultTrackConfiguration(configuration);
    logUsage("reset");
}

void KXGpxTrackSelectionWidgetOsm::setPreferencesToFactoryDefaultsClicked()
{
    // Has to come first, because applying to all reads the default back from the settings; in the
    // other order the tracks would get the old default.
    restoreFactoryDefaultForTrackConfiguration();
    applyDefaultTrackConfigurationToAll();
}
