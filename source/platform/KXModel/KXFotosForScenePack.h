#pragma once

#include "KXFoto.h"

#include <QList>

// Photos grouped for consecutive pages, one group per page, for a design
// style to lay out (KXMacroApplyStyle). Whether the first page is an
// even-numbered one travels with the groups.
class KXFotosForScenePack
{
public:
    explicit KXFotosForScenePack(bool startsOnEvenPage = true) : myStartsOnEvenPage(startsOnEvenPage) {}
    KXFotosForScenePack(const QList<KXFotoList>& groups, bool startsOnEvenPage)
        : myGroups(groups), myStartsOnEvenPage(startsOnEvenPage)
    {
    }
    QList<KXFotoList> groups() const { return myGroups; }
    bool startsOnEvenPage() const { return myStartsOnEvenPage; }
    int countFotos() const;
    // The pack fits so many pages when it has a group with photos for each.
    bool checkCountPages(int pages) const;
    // The pack holds exactly so many photos.
    bool checkCountFotos(int fotos) const { return countFotos() == fotos; }

private:
    QList<KXFotoList> myGroups;
    bool myStartsOnEvenPage;
};
