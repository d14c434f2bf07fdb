#pragma once

#include "KXController.h"
#include "KXFotoEditPool.h"

// The photos selected in the photo browser.
class KXFotoSelectionController : public KXController
{
    Q_OBJECT

public:
    explicit KXFotoSelectionController(QObject* parent = nullptr) : KXController(parent, "FotoSelectionController") {}
    KXFotoList selectedFotos() const { return mySelected; }
    void setSelectedFotos(const KXFotoList& fotos) { mySelected = fotos; }
    KXFotoEditPool createEditPool() const { return KXFotoEditPool(mySelected); }
    // Shows the folder that holds the photos of a product.
    void updateSourceNode(QObject* product) { (void)product; emit sourceNodeUpdated(); }
    // Selects a folder of the photo browser.
    void selectNode(const QString& folder)
    {
        mySelectedNode = folder;
        emit nodeSelected(folder);
    }
    QString selectedNode() const { return mySelectedNode; }

public slots:
    // Shows photos found by a search.
    void setSearchResults(const KXFotoList& theFotos)
    {
        mySearchResults = theFotos;
        emit changeSearchResult(theFotos);
    }

signals:
    void sourceNodeUpdated();
    void nodeSelected(const QString& folder);
    void changeSearchResult(const KXFotoList& theFotos);

private:
    KXFotoList mySelected;
    QString mySelectedNode;
    KXFotoList mySearchResults;
};
