/*
 * Shows one source of photos at a time, a folder or the last search result, and turns double
 * clicks and drops into signals for its owner. Every change of source ends in load(), which
 * empties the model and has readInfos() collect the photo data on a worker thread. takeLoaded()
 * then sorts and shows the result back on the widget's thread, unless a newer load has begun. The
 * node, the loading flag and the photo waiting to be selected are shared between these steps
 * without a lock, so the worker must not touch them.
 */
#include "KXFotoExplorerWidget.h"

#include "KXDeferredDrop.h"
#include "KXFotoBuilder.h"
#include "KXFotoDelegate.h"
#include "KXFotoExplorerSettings.h"
#include "KXFotoInfoReader.h"
#include "KXFotoListModel.h"
#include "KXFotoListView.h"
#include "KXFotoSettings.h"
#include "KXLogger.h"
#include "KXRequest.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

// The widgets and the model are children of the explorer, which deletes them. The actions belong
// to whoever passed them in and are never deleted here.
struct KXFotoExplorerWidget::Private
{
    QLineEdit* folderBox = nullptr;
    QToolButton* chooseButton = nullptr;
    QLabel* status = nullptr;
    KXFotoListView* view = nullptr;
    KXFotoListModel* model = nullptr;
    KXFotoSourceNode node;
    QList<QAction*> contextActions;
    QList<QAction*> toolActions;
    QToolButton* toolsButton = nullptr;
    // Each load counts up; a load that ends after a newer one began is dropped.
    int generation = 0;
    // True from load() until the newest load is taken. The model is empty in that time, which must
    // not be reported as an empty folder.
    bool loading = false;
    // The photo to make current once its folder is read.
    KXFoto pendingCurrent;
    // The home folder as last seen by gotoHome(); a difference from homeFolder() tells
    // refreshFotoSourceControllers() that the settings have changed.
    QString knownHome;
    bool assistantRunning = false;
};

namespace {
// The browser's sort option: 1 name, 2 and 4 date, 3 rating (photos of
// this build carry none, so by name), 0 as read.
void sortInfos(KXFotoInfoList& infos)
{
    KXFotoExplorerSettings* settings = KXFotoExplorerSettings::instance();
    const int option = settings->sortOption();
    if (option == 0)
        return;
    const bool ascending = settings->isAscending(option);
    const bool byDate = option == 2 || option == 4;
    // Descending order swaps the operands instead of negating the result: a negated "less" would
    // be true for equal items, which the sort does not allow. Being stable, it leaves photos of
    // the same date in the order they were read, in both directions.
    std::stable_sort(infos.begin(), infos.end(), [byDate, ascending](const KXFotoInfo& a, const KXFotoInfo& b) {
        if (byDate && a.shownDate() != b.shownDate())
            return ascending ? a.shownDate() < b.shownDate() : b.shownDate() < a.shownDate();
        if (byDate)
            return false;
        return ascending ? a.foto.fileName() < b.foto.fileName() : b.foto.fileName() < a.foto.fileName();
    });
}

// Five entries with two videos give "3 Fotos und 2 Videos"; a kind that is missing is not
// mentioned. An empty list would give "0 Fotos", but updateStatus() handles that case before it
// asks.
QString countText(const KXFotoInfoList& infos)
{
    int videos = 0;
    for (const KXFotoInfo& info : infos) {
        if (info.foto.isVideo())
            ++videos;
    }
    const int fotos = infos.size() - videos;
    const QString fotoText =
        fotos == 1 ? KXFotoExplorerWidget::tr("1 Foto") : KXFotoExplorerWidget::tr("%1 Fotos").arg(fotos);
    if (videos == 0)
        return fotoText;
    const QString videoText =
        videos == 1 ? KXFotoExplorerWidget::tr("1 Video") : KXFotoExplorerWidget::tr("%1 Videos").arg(videos);
    return fotos == 0 ? videoText : KXFotoExplorerWidget::tr("%1 und %2").arg(fotoText, videoText);
}

bool isFotoOrVideoFile(const QFileInfo& file)
{
    if (!file.isFile())
        return false;
    const KXFoto foto(file.absoluteFilePath());
    // The suffix decides for images, lower-cased to meet the reader's format names.
    return foto.isVideo() ||
           QImageReader::supportedImageFormats().contains(file.suffix().toLower().toLatin1());
}

// The photo and video files that a drag from outside carries; none for a
// drag from the browser's own list.
KXFotoList droppedFotos(const QMimeData* mime, const QObject* source, const QObject* ownView)
{
    KXFotoList fotos;
    // The source is null when the drag comes from another application, so only a drag known to
    // start in the own list is turned away.
    if (!mime || (source && source == ownView))
        return fotos;
    for (const QUrl& url : mime->urls()) {
        const QFileInfo file(url.toLocalFile());
        // Folders, web addresses and other files are passed over one by one, so a mixed drag still
        // yields its photos.
        if (url.isLocalFile() && isFotoOrVideoFile(file))
            fotos << KXFoto(file.absoluteFilePath());
    }
    return fotos;
}

// Runs on a worker thread with its own copies of the arguments, so it must not use the widget or
// its model. An empty folder name means that the given list is to be read, as for a search result.
KXFotoInfoList readInfos(const QString& folder, const KXFotoList& given)
{
    // A folder shows its videos beside its photos: both can be put on pages.
    const KXFotoList fotos = folder.isEmpty() ? given : KXFotoBuilder::buildListOfFotosAndVideos(QDir(folder));
    KXFotoInfoList infos;
    infos.reserve(fotos.size());
    for (const KXFoto& foto : fotos)
        infos << KXFotoInfoReader::read(foto.path());
    return infos;
}
}

KXFotoExplorerWidget::KXFotoExplorerWidget(QWidget* parent, KXFotoContainerInterface* container)
    : QWidget(parent), d(new Private)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    auto* folderRow = new QHBoxLayout();
    d->folderBox = new QLineEdit(this);
    d->folderBox->setObjectName(QStringLiteral("FotoExplorerFolderBox"));
    d->folderBox->setPlaceholderText(tr("Ordner mit Fotos"));
    d->chooseButton = new QToolButton(this);
    d->chooseButton->setObjectName(QStringLiteral("FotoExplorerChooseFolder"));
    d->chooseButton->setText(tr("Ordner…"));
    d->chooseButton->setToolTip(tr("Ordner mit Fotos wählen"));
    // The tool actions sit in a menu of their own beside the folder box, so
    // that the photos keep the whole width of the tab.
    d->toolsButton = new QToolButton(this);
    d->toolsButton->setObjectName(QStringLiteral("FotoExplorerToolActions"));
    d->toolsButton->setText(tr("Aktionen"));
    d->toolsButton->setToolTip(tr("Was Sie mit den gewählten Fotos tun können"));
    d->toolsButton->setPopupMode(QToolButton::InstantPopup);
    // The menu has to exist from the start, because setToolActions() fills it without checking.
    d->toolsButton->setMenu(new QMenu(d->toolsButton));
    d->toolsButton->setVisible(false);
    // The folder box takes what the buttons leave: its own wish for width
    // would widen the tab beyond the width the window gives it.
    d->folderBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // With the Ignored policy the layout no longer heeds the box's size hint, so an explicit
    // minimum keeps it from shrinking to nothing.
    d->folderBox->setMinimumWidth(d->folderBox->minimumSizeHint().width());
    folderRow->addWidget(d->folderBox, 1);
    folderRow->addWidget(d->toolsButton);
    folderRow->addWidget(d->chooseButton);
    column->addLayout(folderRow);
    d->status = new QLabel(this);
    d->status->setObjectName(QStringLiteral("FotoExplorerStatus"));
    d->status->setWordWrap(true);
    column->addWidget(d->status);

    d->model = new KXFotoListModel(this);
    d->model->setFotoContainer(container);
    d->view = new KXFotoListView(this);
    d->view->setObjectName(QStringLiteral("FotoListView"));
    d->view->setModel(d->model);
    d->view->setItemDelegate(new KXFotoDelegate(d->view));
    d->view->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(d->view, 1);
    // The list only drags; drops anywhere in the browser reach it here.
    setAcceptDrops(true);

    connect(d->chooseButton, &QToolButton::clicked, this, &KXFotoExplorerWidget::chooseFolder);
    connect(d->folderBox, &QLineEdit::returnPressed, this, &KXFotoExplorerWidget::folderTyped);
    connect(d->view, &KXFotoListView::fotoSelectionChanged, this, &KXFotoExplorerWidget::fotoSelectionChanged);
    connect(d->view, &QAbstractItemView::doubleClicked, this, &KXFotoExplorerWidget::onDoubleClicked);
    connect(d->view, &QWidget::customContextMenuRequested, this, &KXFotoExplorerWidget::showContextMenu);
    // A new search result matters only while a search node is shown; selecting such a node later
    // fetches the result of that moment.
    connect(KXFotoBuilder::instance(), &KXFotoBuilder::searchResultChanged, this, [this] {
        if (d->node.isSearch())
            load(d->node, KXFotoBuilder::instance()->searchResult());
    });

    KXFotoSettings* settings = KXFotoSettings::instance();
    d->knownHome = homeFolder();
    // The remembered folder may have been deleted or lie on a drive that is gone, hence the check
    // before it is preferred to the home folder.
    const QUrl lastUsed(settings->lastUsedDirectoryInExplorer());
    if (settings->startExplorerWithLastUsedDirectory() && lastUsed.isLocalFile()
        && QFileInfo(lastUsed.toLocalFile()).isDir())
        selectNode(KXFotoSourceNode(QDir(lastUsed.toLocalFile())));
    else
        gotoHome(true);
    // gotoHome() loads nothing when the home folder is missing; this call then shows the request
    // to choose a folder.
    updateStatus();
}

KXFotoExplorerWidget::~KXFotoExplorerWidget() = default;

KXFotoList KXFotoExplorerWidget::fotos() const
{
    return d->model->fotos();
}

KXFotoList KXFotoExplorerWidget::selectedFotos() const
{
    return d->view->selectedFotos();
}

KXFotoEditPool KXFotoExplorerWidget::createEditPool() const
{
    const KXFotoList selected = selectedFotos();
    // indexOf() gives -1 when the current photo is not selected or nothing is; the pool then
    // starts at 0.
    return KXFotoEditPool(selected, std::max(0, int(selected.indexOf(currentFoto()))));
}

KXFoto KXFotoExplorerWidget::currentFoto() const
{
    return d->model->fotoAt(d->view->currentIndex().row());
}

KXFotoSourceNode KXFotoExplorerWidget::currentNode() const
{
    return d->node;
}

bool KXFotoExplorerWidget::isLoading() const
{
    return d->loading;
}

KXFotoListView* KXFotoExplorerWidget::listView() const
{
    return d->view;
}

KXFotoListModel* KXFotoExplorerWidget::listModel() const
{
    return d->model;
}

// An invalid node leaves the shown source as it is. Only folders are stored as last used, since
// the constructor can reopen nothing but a local directory.
void KXFotoExplorerWidget::selectNode(const KXFotoSourceNode& node)
{
    if (!node.isValid())
        return;
    if (node.isSearch()) {
        load(node, KXFotoBuilder::instance()->searchResult());
        return;
    }
    KXFotoSettings::instance()->setLastUsedDirectoryInExplorer(node.url().toString());
    load(node, KXFotoList());
}

void KXFotoExplorerWidget::setAndSelectSearchNode(const KXFotoSourceNodeSearch& node)
{
    load(node, KXFotoBuilder::instance()->searchResult());
}

// Selects the photo at once if its source is already shown, otherwise leaves it for takeLoaded().
// Without a valid node the photo's own folder is taken.
void KXFotoExplorerWidget::setCurrentFoto(const KXFoto& foto, const KXFotoSourceNode& node)
{
    if (!foto.isValid())
        return;
    const KXFotoSourceNode target = node.isValid() ? node : KXFotoSourceNode(QFileInfo(foto.path()).absoluteDir());
    if (target != d->node || d->loading) {
        // Has to be noted before the load starts. If the wanted source is already being read, this
        // note is enough; a second load would only throw away the work of the first.
        d->pendingCurrent = foto;
        if (target != d->node)
            selectNode(target);
        return;
    }
    selectFotos({foto});
}

void KXFotoExplorerWidget::selectFotos(const KXFotoList& fotos)
{
    d->view->selectFotos(fotos);
}

// Returns before the photos are there: nodeSelected is emitted while the model is still empty, and
// fotosChanged follows once it is filled. Callers that need the photos wait for the latter.
void KXFotoExplorerWidget::load(const KXFotoSourceNode& node, const KXFotoList& given)
{
    d->node = node;
    d->loading = true;
    // The lambda below keeps this number by value, so each load can later be told from the newest
    // one.
    const int generation = ++d->generation;
    d->folderBox->setText(node.displayName());
    // Emptied at once, so that the photos of the old source do not stand under the name of the new
    // one.
    d->model->setFotoList(KXFotoInfoList());
    updateStatus();
    const QString folder = node.isSearch() ? QString() : node.url().toLocalFile();
    auto* watcher = new QFutureWatcher<KXFotoInfoList>(this);
    // Connected before setFuture(), because a quick read could otherwise finish unnoticed.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        // The watcher is the sender of this signal and its result is still needed below, so it may
        // only be deleted later.
        watcher->deleteLater();
        takeLoaded(generation, watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(readInfos, folder, given));
    emit nodeSelected(node);
}

void KXFotoExplorerWidget::takeLoaded(int generation, const KXFotoInfoList& infos)
{
    // If folder A starts as load 1 and folder B as load 2, A's result arrives with 1 against 2 and
    // is dropped, even if it comes last. The loading flag stays set for B.
    if (generation != d->generation)
        return;
    KXFotoInfoList sorted = infos;
    sortInfos(sorted);
    // Cleared before updateStatus(), which would otherwise go on reporting the load.
    d->loading = false;
    d->model->setFotoList(sorted);
    updateStatus();
    KXLogger::instance()->legacyLog(QStringLiteral("FOTOEXPLORER ACTION:show COUNT:%1").arg(sorted.size()));
    // Only now does the model hold the photo. The note is cleared after use, so that a later
    // refresh does not select it again.
    if (d->pendingCurrent.isValid()) {
        selectFotos({d->pendingCurrent});
        d->pendingCurrent = KXFoto();
    }
    emit fotosChanged();
}

// The order of the cases counts: during a load the model is empty as well, so loading is asked
// before the row count.
void KXFotoExplorerWidget::updateStatus()
{
    QString text;
    if (d->loading)
        text = tr("Fotos werden geladen…");
    else if (!d->node.isValid())
        text = tr("Wählen Sie einen Ordner mit Ihren Fotos.");
    else if (d->model->rowCount() == 0)
        text = d->node.isSearch() ? tr("Keine Fotos gefunden.") : tr("In diesem Ordner liegen keine Fotos.");
    else
        text = countText(d->model->fotoInfos());
    d->status->setText(text);
}

// dedurExportPath() wins when it is set; picturesHome() is the fallback.
QString KXFotoExplorerWidget::homeFolder() const
{
    KXFotoSettings* settings = KXFotoSettings::instance();
    return settings->dedurExportPath().isEmpty() ? settings->picturesHome() : settings->dedurExportPath();
}

// A changed home folder takes the browser there, whatever it was showing; otherwise the current
// source is read again. gotoHome() records the new home, so the next refresh does not jump once
// more.
void KXFotoExplorerWidget::refreshFotoSourceControllers()
{
    if (homeFolder() != d->knownHome) {
        gotoHome(true);
        return;
    }
    if (d->node.isValid())
        load(d->node, d->node.isSearch() ? KXFotoBuilder::instance()->searchResult() : KXFotoList());
}

// Changes only the stored setting: the shown folder stays, and the constructor of a later browser
// reads the value.
void KXFotoExplorerWidget::setLastLocationToPicturesHome()
{
    const QString home = KXFotoSettings::instance()->picturesHome();
    if (!home.isEmpty())
        KXFotoSettings::instance()->setLastUsedDirectoryInExplorer(QUrl::fromLocalFile(home).toString());
}

void KXFotoExplorerWidget::selectExplorerHomeNode()
{
    gotoHome(true);
}

void KXFotoExplorerWidget::gotoHome(bool select)
{
    // Recorded even if the folder is missing or not to be selected, so that the same change is not
    // noticed twice.
    d->knownHome = homeFolder();
    if (!select || d->knownHome.isEmpty() || !QFileInfo(d->knownHome).isDir())
        return;
    selectNode(KXFotoSourceNode(QDir(d->knownHome)));
}

void KXFotoExplorerWidget::setAssistantRunning(bool running)
{
    d->assistantRunning = running;
}

bool KXFotoExplorerWidget::isAssistantRunning() const
{
    return d->assistantRunning;
}

void KXFotoExplorerWidget::setContextMenuActions(const QList<QAction*>& actions)
{
    d->contextActions = actions;
}

QList<QAction*> KXFotoExplorerWidget::contextMenuActions() const
{
    return d->contextActions;
}

void KXFotoExplorerWidget::setToolActions(const QList<QAction*>& actions)
{
    d->toolActions = actions;
    QMenu* menu = d->toolsButton->menu();
    // Deletes the separators the menu made itself; the actions survive, as they belong to someone
    // else. A null entry in the list stands for a separator.
    menu->clear();
    for (QAction* action : actions) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    d->toolsButton->setVisible(!actions.isEmpty());
}

QList<QAction*> KXFotoExplorerWidget::toolActions() const
{
    return d->toolActions;
}

void KXFotoExplorerWidget::updateUsageMarks()
{
    // The delegate asks for the used role on each paint, so a repaint is enough; neither the
    // folder is read again nor the selection changed.
    d->view->viewport()->update();
}

void KXFotoExplorerWidget::chooseFolder()
{
    KXPrompt prompt;
    prompt.kind = KXPrompt::Dialog;
    prompt.title = tr("Ordner mit Fotos wählen");
    prompt.objectName = QStringLiteral("FotoFolderDialog");
    // A search node has no folder of its own to start from.
    const QString start = d->node.isSearch() ? homeFolder() : d->node.url().toLocalFile();
    // The lambda holds prompt and start by reference, so it has to be run before ask() returns.
    const KXPromptAnswer answer = KXRequest::ask(prompt, [this, &prompt, &start] {
        const QString chosen = QFileDialog::getExistingDirectory(this, prompt.title, start);
        return chosen.isEmpty() ? KXPromptAnswer::cancelled() : KXPromptAnswer::entered(chosen);
    });
    if (answer.accepted && !answer.text.isEmpty())
        selectNode(KXFotoSourceNode(QDir(answer.text)));
}

void KXFotoExplorerWidget::folderTyped()
{
    const QFileInfo folder(QDir::fromNativeSeparators(d->folderBox->text().trimmed()));
    if (folder.isDir()) {
        selectNode(KXFotoSourceNode(QDir(folder.absoluteFilePath())));
        return;
    }
    // Typed text and shown photos stay as they are; the message stands until the next
    // updateStatus().
    d->status->setText(tr("Diesen Ordner gibt es nicht."));
}

void KXFotoExplorerWidget::onDoubleClicked(const QModelIndex& index)
{
    const KXFoto clicked = d->model->fotoAt(index.row());
    if (!clicked.isValid())
        return;
    const KXFotoList selected = selectedFotos();
    // A double click inside the selection means all of it, one outside only the clicked photo.
    // With three photos selected and the second clicked, the editor gets all three and starts at
    // index 1.
    const KXFotoList fotos = selected.contains(clicked) ? selected : KXFotoList{clicked};
    // The preference "Fotoeditor wird gestartet": the photo editor opens on
    // the clicked photo; without it the photos go into the product.
    if (KXFotoSettings::instance()->gotoToolBoxOnDoubleClick())
        emit launchFotoEditor(KXFotoEditPool(fotos, std::max(0, int(fotos.indexOf(clicked)))));
    else
        emit addAllClicked(fotos);
}

void KXFotoExplorerWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedFotos(event->mimeData(), event->source(), d->view).isEmpty())
        return;
    // Always a copy, whatever the source proposes: after a move it might delete the user's
    // originals.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void KXFotoExplorerWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppedFotos(event->mimeData(), event->source(), d->view).isEmpty())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void KXFotoExplorerWidget::dropEvent(QDropEvent* event)
{
    const KXFotoList fotos = droppedFotos(event->mimeData(), event->source(), d->view);
    if (fotos.isEmpty())
        return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The list is captured by value, because the event and its mime data may be gone when the
    // lambda runs.
    KXDeferredDrop::post(this, [this, fotos] { emit addAllClicked(fotos); });
}

void KXFotoExplorerWidget::showContextMenu(const QPoint& position)
{
    const QModelIndex index = d->view->indexAt(position);
    // A right click on an unselected photo selects it first, so the actions apply to what was
    // clicked; inside the selection nothing changes. The position is in viewport coordinates,
    // which is also why the viewport maps it to the screen below.
    if (index.isValid() && !d->view->selectionModel()->isSelected(index))
        selectFotos({d->model->fotoAt(index.row())});
    if (d->contextActions.isEmpty())
        return;
    // The menu lives only for this call; the actions are merely shown in it and outlive it.
    QMenu menu(this);
    for (QAction* action : qAsConst(d->contextActions)) {
        if (action)
            menu.addAction(action);
        else
            menu.addSeparator();
    }
    KXRequest::execMenu(&menu, d->view->viewport()->mapToGlobal(position));
}
