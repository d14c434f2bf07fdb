#pragma once

#include "KXFotoSourceNode.h"

#include <QComboBox>
#include <QHash>
#include <QPointer>

class QAbstractItemModel;
class QFileDialog;

// The importer's source chooser: connected cameras and cards at the top
// (newest first), the folders chosen so far, and last "Quellordner
// auswählen...", which asks for a folder. A newly connected device becomes
// the source at once; a removed one leaves no source chosen.
class KXImporterSourceComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KXImporterSourceComboBox(QWidget* parent = nullptr);

    // The devices: rows with a display name, an icon and the photo folder
    // (or a camera's address) under Qt::UserRole. Only rows inserted from now on are listed.
    void setDeviceModel(QAbstractItemModel* model);
    void setFileDialogParent(QWidget* parent) { myFileDialogParent = parent; }
    void setFileDialogStartDir(const QString& folder) { myFileDialogStartDir = folder; }

    // Selects the node's item when the box lists it; emits nothing.
    void setCurrentSourceNode(const KXFotoSourceNode& node);
    // A folder that became the source from outside (the command line):
    // listed once, so that the box names what the screen shows; emits nothing.
    void addFolderNode(const KXFotoSourceNode& node);
    KXFotoSourceNode sourceNode() const;
    bool isDevice(const KXFotoSourceNode& node = KXFotoSourceNode()) const;
    bool isChoosePathItemSelected() const { return currentText() == myChoosePathText; }
    // A folder the user chose: listed (once) and selected, and announced
    // even when it was the source already, so that it is looked at anew.
    void addPath(const QString& path);
    QString choosePath() const;
    // The folder dialog that choosePath() runs.
    QFileDialog* createFolderDialog() const;

signals:
    void sourceNodeChanged(const KXFotoSourceNode& theFotoSourceNode);

public slots:
    void onActivate(int theIndex);
    void devicesAdded(const QModelIndex& theParent, int theFirstIndex, int theLastIndex);
    void devicesRemoved(const QModelIndex& theParent, int theFirstIndex, int theLastIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void insertFolderItem(const KXFotoSourceNode& node);
    KXFotoSourceNode deviceSourceNode(const QModelIndex& parent, int row) const;
    void addDeviceNode(const KXFotoSourceNode& node, const QString& name, const QIcon& icon);
    int indexForSourceId(int id) const;

    QHash<KXFotoSourceNode, int> mySourceIds;
    QList<KXFotoSourceNode> myDeviceNodes;
    int myNextSourceId = 0;
    QString myChoosePathText;
    QString myTextBeforePress;
    // The source the box named last, named again while the folder dialog is open.
    KXFotoSourceNode myShownNode;
    QWidget* myFileDialogParent = nullptr;
    QString myFileDialogStartDir;
    QPointer<QAbstractItemModel> myDeviceModel;
};
