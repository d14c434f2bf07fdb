#pragma once

#include "KXFoto.h"
#include "KXFotoEditPool.h"
#include "KXFotoInfo.h"
#include "KXFotoSourceNode.h"
#include "KXFotoSourceNodeSearch.h"

#include <QWidget>

#include <memory>

class KXFotoContainerInterface;
class KXFotoListModel;
class KXFotoListView;
class QAction;

// The photo browser of the left dock: a folder box with a button to choose
// a folder, and the folder's photos as thumbnails with the date they were
// taken, a mark on photos the edited product uses already and one on
// photos too small for printing. Photos are selected, dragged onto pages
// or added with a double click. A folder is read in the background; the
// list is filled (fotosChanged) when it is read.
class KXFotoExplorerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXFotoExplorerWidget(QWidget* parent = nullptr, KXFotoContainerInterface* container = nullptr);
    ~KXFotoExplorerWidget() override;

    KXFotoList fotos() const;
    KXFotoList selectedFotos() const;
    KXFotoEditPool createEditPool() const;
    KXFoto currentFoto() const;
    // Shows the folder (or the search) of the node; an invalid node is ignored.
    void selectNode(const KXFotoSourceNode& node);
    KXFotoSourceNode currentNode() const;
    // Shows the photo builder's search result under the search node.
    void setAndSelectSearchNode(const KXFotoSourceNodeSearch& node);
    // Makes the photo current and selected, in the node's folder or, for an
    // invalid node, in the folder that holds it.
    void setCurrentFoto(const KXFoto& foto, const KXFotoSourceNode& node);
    void selectFotos(const KXFotoList& fotos);
    // A folder or search is being read.
    bool isLoading() const;

    // The user's pictures home (or the folder an external photo source
    // exported to) is the browser's home.
    void refreshFotoSourceControllers();
    void setLastLocationToPicturesHome();
    void selectExplorerHomeNode();
    void gotoHome(bool select);
    // While an assistant runs the browser offers only what the assistant takes.
    void setAssistantRunning(bool running);
    bool isAssistantRunning() const;

    // The actions of the photos' context menu, in order; a null entry is a separator.
    void setContextMenuActions(const QList<QAction*>& actions);
    QList<QAction*> contextMenuActions() const;
    // The browser's tool actions, in order (a null entry is a separator):
    // the menu of its "Aktionen" button beside the folder box.
    void setToolActions(const QList<QAction*>& actions);
    QList<QAction*> toolActions() const;
    KXFotoListView* listView() const;
    KXFotoListModel* listModel() const;

public slots:
    // The edited product changed: the marks of used photos are drawn anew.
    void updateUsageMarks();

signals:
    void launchFotoEditor(const KXFotoEditPool& pool);
    void addAllClicked(const KXFotoList& fotos);
    void fotosChanged();
    // A folder or search is shown now; its photos follow with fotosChanged.
    void nodeSelected(const KXFotoSourceNode& node);
    void fotoSelectionChanged(const KXFotoList& theImageList);

protected:
    // Photo and video files dragged in from outside are added like a double
    // click adds them (addAllClicked); the browser's own photos are not.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void load(const KXFotoSourceNode& node, const KXFotoList& given);
    void takeLoaded(int generation, const KXFotoInfoList& infos);
    void chooseFolder();
    void folderTyped();
    void onDoubleClicked(const QModelIndex& index);
    void showContextMenu(const QPoint& position);
    void updateStatus();
    QString homeFolder() const;

    struct Private;
    std::unique_ptr<Private> d;
};
