#pragma once

#include "KXController.h"
#include "KXFotoEditPool.h"
#include "KXFotoExplorerWidget.h"
#include "KXFotoSourceNode.h"

#include <QPointer>

class KXFotoSafeContainer;
class KXModel;

// The program's side of the photo browser in the left dock: hands out the
// photos selected there, carries out the commands of its context menu on
// them (background, collage, find similar, find in the product), shows
// search results and selects the folder or photo the editor asks for.
class KXFotoSelectionController : public KXController
{
    Q_OBJECT

public:
    explicit KXFotoSelectionController(QObject* parent = nullptr);

    void setFotoExplorerWidget(KXFotoExplorerWidget* explorer);
    KXFotoExplorerWidget* fotoExplorerWidget() const { return myExplorer; }
    void selectNode(const KXFotoSourceNode& node);
    KXFotoList selectedFotos() const;
    KXFotoEditPool createEditPool() const;
    // The first selected photo; invalid when none is selected.
    KXFoto selectedFoto() const;
    // Shows the folder the product's photos come from, unless that is the
    // project's own photo folder.
    void updateSourceNode(const KXFotoList& fotos);
    void updateSourceNode(const KXFotoList& fotos, const KXFotoSafeContainer* projectSafeContainer);
    // Makes the photo's original current in the browser; says so when its
    // file is gone.
    void selectFoto(const KXFoto& foto);

public slots:
    void setBackgroundFotoCurrentLeft();
    void setBackgroundFotoCurrentRight();
    void setBackgroundFotoCurrentDoublePage();
    void setBackgroundFotoAllPageBundle();
    void setBackgroundFotoAllLeftPages();
    void setBackgroundFotoAllRightPages();
    void makeCollageLeftFromSelected();
    void makeCollageRightFromSelected();
    void makeCollageBothFromSelected();
    void findSimilarFotos();
    void setSearchResults(const KXFotoList& theFotos);
    void findCurrentInBook();

signals:
    void changeSearchResult(const KXFotoList& theFotos);

private slots:
    void watchProduct(KXModel* product);

private:
    QPointer<KXFotoExplorerWidget> myExplorer;
    QPointer<KXModel> myWatchedProduct;
};
