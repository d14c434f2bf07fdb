/*
 * Shows the tracks of one map area in a list and lets the user add tracks from a file or remove
 * the current one. Data comes in when editorSelectionChanged picks the area or the area reports
 * contentChanged: both start a short timer, after which updateContentNow copies the area's
 * selection into the model. Data goes out the other way round: the model is changed first, then
 * informTheWorld emits its whole track list together with the area.
 */
#include "KXGpxTrackSelectionWidget.h"

#include "KXAreaLocrMapAbstract.h"
#include "KXGPXTrackListModel.h"
#include "KXRequestDiskAccess.h"
#include "KXSquish.h"
#include "KXTrackFileReader.h"
#include "KXTrackSelectionFactory.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QUrl>

namespace {
const int LIST_WIDTH = 200;
}

KXGpxTrackSelectionWidget::KXGpxTrackSelectionWidget(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(29, 0, 0, 0);
    grid->setSizeConstraint(QLayout::SetMinimumSize);

    auto* add = new QPushButton(tr("Hinzufügen...", "PUSHBUTTON"), this);
    add->setProperty("cssstyle", QStringLiteral("GpxTrackButton"));
    KXSquish::setObjectName(add, QStringLiteral("addButton"));
    connect(add, &QPushButton::clicked, this, &KXGpxTrackSelectionWidget::addFilePressed);
    grid->addWidget(add, 1, 0);

    auto* remove = new QPushButton(tr("Entfernen", "PUSHBUTTON"), this);
    remove->setProperty("cssstyle", QStringLiteral("GpxTrackButton"));
    KXSquish::setObjectName(remove, QStringLiteral("removeButton"));
    connect(remove, &QPushButton::clicked, this, &KXGpxTrackSelectionWidget::removeTrackPressed);
    // The button follows this widget's own signal, so the connection has to exist before the
    // constructor's last line emits false; that emit is what disables the button at the start.
    connect(this, &KXGpxTrackSelectionWidget::enableEditors, remove, &QPushButton::setEnabled);
    grid->addWidget(remove, 1, 1);

    myListView = new QListView(this);
    myListView->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    myModel = new KXGPXTrackListModel(myListView);
    myListView->setModel(myModel);
    myListView->setEditTriggers(QAbstractItemView::AllEditTriggers);
    myListView->setSelectionMode(QAbstractItemView::SingleSelection);
    KXSquish::setObjectName(myListView, QStringLiteral("trackTableView"));
    // In a narrow dock the list gives up width rather than the dock scrolling sideways.
    myListView->setMaximumWidth(LIST_WIDTH);
    // Setting a model gives the view a new selection model, so this connection must come after
    // setModel or it would watch the wrong object.
    connect(myListView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &KXGpxTrackSelectionWidget::selectionChanged);
    connect(myModel, &KXGPXTrackListModel::dataChanged, this, &KXGpxTrackSelectionWidget::dataChanged);
    // The list spans columns 0 to 2; the empty column 3 has the stretch and takes the spare width.
    grid->addWidget(myListView, 2, 0, 1, 3, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);

    myRefreshTimer.setSingleShot(true);
    myRefreshTimer.setInterval(REFRESH_DELAY_MS);
    connect(&myRefreshTimer, &QTimer::timeout, this, &KXGpxTrackSelectionWidget::updateContentNow);
    emit enableEditors(false);
}

KXGPXConfiguredTrackList KXGpxTrackSelectionWidget::tracks() const
{
    return myModel->tracks();
}

KXAreaLocrMapAbstract* KXGpxTrackSelectionWidget::targetArea() const
{
    return myTargetArea;
}

void KXGpxTrackSelectionWidget::setSelection(const KXGPXTrackSelection& selection)
{
    myModel->setSelection(selection);
}

void KXGpxTrackSelectionWidget::editorSelectionChanged(KXAreaAbstractList theAreas)
{
    // Only a selection of exactly one area of this type counts; none, several or an area of
    // another type give null.
    KXAreaLocrMapAbstract* target =
        theAreas.size() == 1 ? qobject_cast<KXAreaLocrMapAbstract*>(theAreas.first()) : nullptr;
    if (target == myTargetArea)
        return;
    // Without this the former map would go on triggering reloads. If it has been destroyed, the
    // QPointer is null and there is nothing to disconnect.
    if (myTargetArea)
        disconnect(myTargetArea, &KXAreaAbstract::contentChanged, this, &KXGpxTrackSelectionWidget::updateContent);
    myTargetArea = target;
    if (myTargetArea)
        connect(myTargetArea, &KXAreaAbstract::contentChanged, this, &KXGpxTrackSelectionWidget::updateContent);
    updateContent();
}

void KXGpxTrackSelectionWidget::updateContent()
{
    // A running timer is not restarted, so steady changes cannot put the reload off: changes at 0,
    // 40 and 90 ms lead to one reload at about 100 ms.
    if (!myRefreshTimer.isActive())
        myRefreshTimer.start();
}

void KXGpxTrackSelectionWidget::updateContentNow()
{
    setEnabled(myTargetArea != nullptr);
    setSelection(myTargetArea ? myTargetArea->trackSelection() : KXGPXTrackSelection());
}

void KXGpxTrackSelectionWidget::selectionChanged()
{
    emit enableEditors(myListView->currentIndex().isValid());
}

void KXGpxTrackSelectionWidget::informTheWorld()
{
    if (!myTargetArea)
        return;
    KXGPXTrackSelection selection;
    selection.setTracks(myModel->tracks());
    emit tracksChanged(selection, myTargetArea);
}

void KXGpxTrackSelectionWidget::removeTrackPressed()
{
    myModel->remove(myListView->currentIndex());
    // Comes after the removal so that it has the last word over any enableEditors emitted by
    // selectionChanged while the row went.
    emit enableEditors(false);
    informTheWorld();
}

void KXGpxTrackSelectionWidget::dataChanged()
{
    informTheWorld();
}

void KXGpxTrackSelectionWidget::addFilePressed()
{
    KXTrackSelectionFactory* factory = KXTrackSelectionFactory::instance();
    // The file kinds are the dialog's filter.
    const QString kinds = factory->fileKinds().join(QLatin1Char(' '));
    const QString path =
        KXRequestDiskAccess::instance()->getOpenFileName(1, QString(), tr("GPX Track öffnen"), kinds);
    if (path.isEmpty())
        return;
    const KXGPXConfiguredTrackList read = KXTrackFileReader::read(path);
    // A list that is not valid leaves the model untouched and sends nothing out.
    if (!read.isValid())
        return;
    myModel->addTracks(read);
    informTheWorld();
}
