/*
 * Lists photo sources in a combo box and announces the one that becomes current. Positions shift
 * as items come and go, so an item carries a number as its user data, and mySourceIds maps the
 * node to that number; sourceNode() and indexForSourceId() translate between the two. Device items
 * follow the model's row signals, folder items come from the dialog or from outside. The item that
 * asks for a folder has no number, which is how it is told from a source.
 */
#include "KXImporterSourceComboBox.h"

#include "KXImporterPtpCamera.h"

#include <QAbstractItemModel>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <memory>

KXImporterSourceComboBox::KXImporterSourceComboBox(QWidget* parent)
    : QComboBox(parent), myChoosePathText(tr("Quellordner auswählen..."))
{
    setMinimumContentsLength(42);
    setItemDelegate(new QStyledItemDelegate(this));
    setObjectName(QStringLiteral("FotoExplorerServiceSelector"));
    setProperty("cssstyle", QStringLiteral("FotoExplorerServiceSelector"));
    addItem(QFileIconProvider().icon(QFileIconProvider::Folder), myChoosePathText);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &KXImporterSourceComboBox::onActivate);
    // Unlike activated, which only the user triggers, this signal also follows changes made by
    // code. Choosing the item without a source leaves myShownNode alone, so there is a source to
    // go back to.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (sourceNode().isValid())
            myShownNode = sourceNode();
    });
}

void KXImporterSourceComboBox::setDeviceModel(QAbstractItemModel* model)
{
    // Without this, the former model's rows would still reach the slots, which read from
    // myDeviceModel. Items already listed stay in the box.
    if (myDeviceModel)
        disconnect(myDeviceModel, nullptr, this, nullptr);
    myDeviceModel = model;
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &KXImporterSourceComboBox::devicesAdded);
    // The signal before the removal is needed: devicesRemoved() rebuilds each node from its row,
    // which must still be readable.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &KXImporterSourceComboBox::devicesRemoved);
}

// Builds the node from the row's Qt::UserRole text. A missing model, a row that does not exist or
// an empty text gives a default node, which devicesAdded() passes over.
KXFotoSourceNode KXImporterSourceComboBox::deviceSourceNode(const QModelIndex& parent, int row) const
{
    if (!myDeviceModel)
        return KXFotoSourceNode();
    const QModelIndex index = myDeviceModel->index(row, 0, parent);
    const QString path = index.data(Qt::UserRole).toString();
    if (!index.isValid() || path.isEmpty())
        return KXFotoSourceNode();
    // A camera on USB is no folder: its row holds its address.
    const QUrl url(path);
    return KXImporterPtpCamera::isCameraUrl(url) ? KXFotoSourceNode::fromDeviceUrl(url) : KXFotoSourceNode(QDir(path));
}

void KXImporterSourceComboBox::addDeviceNode(const KXFotoSourceNode& node, const QString& name, const QIcon& icon)
{
    mySourceIds.insert(node, myNextSourceId);
    myDeviceNodes.append(node);
    // Position 0 puts the newest device on top; the number goes in as the item's user data.
    insertItem(0, icon, name, myNextSourceId);
    ++myNextSourceId;
}

void KXImporterSourceComboBox::devicesAdded(const QModelIndex& theParent, int theFirstIndex, int theLastIndex)
{
    for (int row = theFirstIndex; row <= theLastIndex; ++row) {
        const KXFotoSourceNode node = deviceSourceNode(theParent, row);
        if (!node.isValid() || mySourceIds.contains(node))
            continue;
        const QModelIndex index = myDeviceModel->index(row, 0, theParent);
        addDeviceNode(node, index.data(Qt::DisplayRole).toString(), index.data(Qt::DecorationRole).value<QIcon>());
        // Of several rows added together only the last can become the source, so rows 2 to 4 lead
        // to one announcement, for row 4, if it is new. It was just inserted at the top, hence
        // index 0.
        if (row == theLastIndex) {
            setCurrentIndex(0);
            emit sourceNodeChanged(node);
        }
    }
}

void KXImporterSourceComboBox::devicesRemoved(const QModelIndex& theParent, int theFirstIndex, int theLastIndex)
{
    for (int row = theFirstIndex; row <= theLastIndex; ++row) {
        const KXFotoSourceNode node = deviceSourceNode(theParent, row);
        if (!mySourceIds.contains(node))
            continue;
        // Has to be asked before take(): sourceNode() finds the node through mySourceIds and would
        // no longer recognise it afterwards.
        const bool wasCurrent = sourceNode() == node;
        const int index = indexForSourceId(mySourceIds.take(node));
        myDeviceNodes.removeAll(node);
        if (index < 0)
            continue;
        removeItem(index);
        if (wasCurrent) {
            // After removeItem() Qt makes some other item current by itself; this replaces that
            // choice with the item that names no source. As setCurrentIndex() does not emit
            // activated, no folder dialog opens.
            setCurrentIndex(findText(myChoosePathText));
            emit sourceNodeChanged(KXFotoSourceNode());
        }
    }
}

int KXImporterSourceComboBox::indexForSourceId(int id) const
{
    for (int i = 0; i < count(); ++i) {
        const QVariant data = itemData(i, Qt::UserRole);
        // Numbers start at 0, and an empty QVariant also converts to 0. Without isValid(), looking
        // for source 0 could find the item that asks for a folder.
        if (data.isValid() && data.toInt() == id)
            return i;
    }
    return -1;
}

void KXImporterSourceComboBox::addFolderNode(const KXFotoSourceNode& node)
{
    // Camera addresses are not local files and are left out; they enter the list through the
    // device model.
    if (node.isValid() && node.url().isLocalFile() && !mySourceIds.contains(node))
        insertFolderItem(node);
}

void KXImporterSourceComboBox::setCurrentSourceNode(const KXFotoSourceNode& node)
{
    if (!mySourceIds.contains(node))
        return;
    const int index = indexForSourceId(mySourceIds.value(node));
    if (index >= 0) {
        // The blocker also silences currentIndexChanged, so the handler that records the shown
        // source does not run and myShownNode is set by hand below.
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
        myShownNode = node;
    }
}

KXFotoSourceNode KXImporterSourceComboBox::sourceNode() const
{
    const QVariant data = currentData(Qt::UserRole);
    if (!data.isValid())
        return KXFotoSourceNode();
    // A reverse lookup that searches the whole hash; it relies on each number being given out
    // once.
    return mySourceIds.key(data.toInt());
}

bool KXImporterSourceComboBox::isDevice(const KXFotoSourceNode& node) const
{
    // An invalid node, the default argument, asks about the current source instead.
    return myDeviceNodes.contains(node.isValid() ? node : sourceNode());
}

QFileDialog* KXImporterSourceComboBox::createFolderDialog() const
{
    auto* dialog = new QFileDialog(myFileDialogParent, QString(), myFileDialogStartDir);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    return dialog;
}

QString KXImporterSourceComboBox::choosePath() const
{
    // Deletes the dialog on return, so it does not pile up under its parent. An empty result means
    // that nothing was chosen.
    const std::unique_ptr<QFileDialog> dialog(createFolderDialog());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog->selectedFiles().first());
}

void KXImporterSourceComboBox::addPath(const QString& path)
{
    // The dialog was cancelled: the box returns to the last source if it is still listed,
    // otherwise to the text it showed before the mouse press. sourceNodeChanged is not emitted.
    if (path.isEmpty()) {
        if (mySourceIds.contains(myShownNode))
            setCurrentSourceNode(myShownNode);
        else
            setCurrentIndex(findText(myTextBeforePress));
        return;
    }
    const KXFotoSourceNode node{QDir(QDir::fromNativeSeparators(path))};
    if (!mySourceIds.contains(node))
        insertFolderItem(node);
    // Emits nothing itself, so the announcement below is the only one.
    setCurrentSourceNode(node);
    emit sourceNodeChanged(node);
}

void KXImporterSourceComboBox::insertFolderItem(const KXFotoSourceNode& node)
{
    // Not kept in a static: an icon must not outlive the application.
    const QIcon folderIcon = QFileIconProvider().icon(QFileIconProvider::Folder);
    mySourceIds.insert(node, myNextSourceId);
    // Inserts before the last item, which asks for a folder and so stays last: with 3 items the
    // folder gets index 2 and that item moves to 3.
    insertItem(count() - 1, folderIcon, QDir::toNativeSeparators(node.url().toLocalFile()), myNextSourceId);
    ++myNextSourceId;
}

void KXImporterSourceComboBox::onActivate(int theIndex)
{
    if (itemText(theIndex) == myChoosePathText) {
        // The photos below stay those of the source shown until another
        // folder is chosen: the box goes on naming it meanwhile.
        setCurrentSourceNode(myShownNode);
        addPath(choosePath());
    }
    else
        emit sourceNodeChanged(sourceNode());
}

void KXImporterSourceComboBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Taken before the popup can change the selection; addPath() falls back on it after a
        // cancelled dialog.
        myTextBeforePress = currentText();
        // Nothing to choose from yet: the click asks for a folder at once.
        if (count() == 1 && isChoosePathItemSelected()) {
            event->accept();
            addPath(choosePath());
            return;
        }
    }
    QComboBox::mousePressEvent(event);
}
