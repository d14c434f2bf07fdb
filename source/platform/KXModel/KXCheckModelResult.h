#pragma once

#include <QSet>
#include <QStringList>

// What the product's own check before ordering found. Abort situations
// keep the product from being ordered; a product without photos is one
// only where the article needs photos, so it is kept apart.
class KXCheckModelResult
{
public:
    void addAbortSituation(const QString& text) { myAbortSituations << text; }
    QStringList abortSituations() const { return myAbortSituations; }
    void setHasNoFotos(bool none) { myHasNoFotos = none; }
    bool hasNoFotos() const { return myHasNoFotos; }
    // With fotosRequired, a product without photos counts as an abort situation too.
    bool containsAbortSituation(bool fotosRequired) const
    {
        return !myAbortSituations.isEmpty() || (fotosRequired && myHasNoFotos);
    }
    // Numbers of the pages whose legacy map areas were drawn with map data no longer offered.
    QSet<int> pagesWithOutOfDateLocrMaps() const { return myOutOfDateLocrMapPages; }
    void addPageWithOutOfDateLocrMap(int pageNumber) { myOutOfDateLocrMapPages.insert(pageNumber); }

private:
    QStringList myAbortSituations;
    bool myHasNoFotos = false;
    QSet<int> myOutOfDateLocrMapPages;
};
