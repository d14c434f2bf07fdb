#pragma once

#include "KXDesignStyle.h"

#include <QString>

// What a book is to be built from: how many photos, on how many pages, in
// which design style. A first or last page of -1 leaves it to the compiler;
// the map, star and video choices belong to the assistant's own books.
class KXAutoBookParameters
{
public:
    KXAutoBookParameters(bool addMap, double fotosPerPage, int fotoCount, int minimumStars, const KXDesignStyle& style,
                         int pageCount, int firstPage, int lastPage, bool useVideos, const QString& title)
        : myAddMap(addMap), myFotosPerPage(fotosPerPage), myFotoCount(fotoCount), myMinimumStars(minimumStars),
          myStyle(style), myPageCount(pageCount), myFirstPage(firstPage), myLastPage(lastPage), myUseVideos(useVideos),
          myTitle(title)
    {
    }
    bool addMap() const { return myAddMap; }
    double fotosPerPage() const { return myFotosPerPage; }
    int fotoCount() const { return myFotoCount; }
    int minimumStars() const { return myMinimumStars; }
    KXDesignStyle designStyle() const { return myStyle; }
    int pageCount() const { return myPageCount; }
    int firstPage() const { return myFirstPage; }
    int lastPage() const { return myLastPage; }
    bool useVideos() const { return myUseVideos; }
    QString title() const { return myTitle; }

private:
    bool myAddMap;
    double myFotosPerPage;
    int myFotoCount;
    int myMinimumStars;
    KXDesignStyle myStyle;
    int myPageCount;
    int myFirstPage;
    int myLastPage;
    bool myUseVideos;
    QString myTitle;
};
