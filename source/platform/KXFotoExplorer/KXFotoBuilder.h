#pragma once

#include "KXFoto.h"
#include "KXFotoSourceNode.h"
#include "KXSingleton.h"

#include <QDir>
#include <QObject>

// Builds the photo lists of the photo browser: the image files of a
// folder, the folder that a list of photos comes from, and the result of
// the last search, which the browser shows under a search node.
class KXFotoBuilder : public QObject, public KXSingleton<KXFotoBuilder>
{
    Q_OBJECT
    friend class KXSingleton<KXFotoBuilder>;

public:
    KXFotoList searchResult() const { return mySearchResult; }
    void setSearchResult(const KXFotoList& fotos);
    // The folder the photos come from: the deepest folder that holds all of
    // them; invalid for an empty list or when they share no folder but the
    // file system's root.
    virtual KXFotoSourceNode sourceNodeOfFotoList(const KXFotoList& fotos) const;
    // A title for a book of the photos: the months they were taken in
    // (KXBookTitle), else the name of the folder they come from, with the
    // separators people put in folder names made spaces; empty when they
    // have no time and share no folder.
    QString createAutoTitle(const KXFotoList& fotos) const;
    // The image files directly in the folder, sorted by name (no sub-folders).
    // Runs on any thread.
    static KXFotoList buildListOfComparableFotos(const QDir& folder);
    // The image files and then the videos directly in the folder, each sorted
    // by name. Runs on any thread.
    static KXFotoList buildListOfFotosAndVideos(const QDir& folder);

public slots:
    void changeSearchResult(const KXFotoList& theFotos) { setSearchResult(theFotos); }

signals:
    void searchResultChanged();

protected:
    KXFotoBuilder() = default;

private:
    KXFotoList mySearchResult;
};
