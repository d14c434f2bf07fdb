#pragma once

#include "KXArticle.h"
#include "KXDesignStyle.h"
#include "KXFoto.h"

#include <QDir>
#include <QList>
#include <QStringList>

// What an unattended book proposal is built from: the photo folders, the
// photo book article (the bundled catalogue's first photo book) and the
// design style (the bundled "Klassisch", 125115).
class KXAutoBookProposalConfig
{
public:
    static constexpr int theDefaultDesignStyleId = 125115;

    QList<QDir> photoSourcePaths() const { return myPaths; }
    void setPhotoSourcePaths(const QStringList& paths);
    // The photos of the folders, checked already: the proposal takes them
    // instead of looking at the folders itself.
    void setCheckedPhotos(const KXFotoList& photos);
    KXFotoList checkedPhotos() const { return myCheckedPhotos; }
    bool hasCheckedPhotos() const { return myHasCheckedPhotos; }
    KXArticle article() const;
    KXDesignStyle designStyle() const;

private:
    QList<QDir> myPaths;
    KXFotoList myCheckedPhotos;
    bool myHasCheckedPhotos = false;
};
