/*
 * Keeps the folders and photos it is given, but looks article and style up anew at each call.
 */
#include "KXAutoBookProposalConfig.h"

#include "KXArticleCatalogue.h"
#include "KXDesignStyleRegistry.h"

void KXAutoBookProposalConfig::setPhotoSourcePaths(const QStringList& paths)
{
    myPaths.clear();
    for (const QString& path : paths)
        myPaths << QDir(path);
}

void KXAutoBookProposalConfig::setCheckedPhotos(const KXFotoList& photos)
{
    myCheckedPhotos = photos;
    // Kept apart from the list, so that an empty list of checked photos still counts as given.
    myHasCheckedPhotos = true;
}

KXArticle KXAutoBookProposalConfig::article() const
{
    for (const KXArticle& candidate : KXArticleCatalogue::instance()->articles()) {
        // The mask must be exactly 0x1; an article with further bits set is passed over.
        if (candidate.articleClass().mask() == 0x1)
            return candidate;
    }
    return KXArticle();
}

KXDesignStyle KXAutoBookProposalConfig::designStyle() const
{
    return KXDesignStyleRegistry::instance()->findStyleByDesignElementId(KXDesignElementID(QString::number(theDefaultDesignStyleId)));
}
