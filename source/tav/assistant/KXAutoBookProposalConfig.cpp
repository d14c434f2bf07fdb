/*
 * Picks the first catalogue article whose class mask equals 0x1, or a default-constructed article
 * if none does.
 */
#include "KXAutoBookProposalConfig.h"

#include "KXArticleCatalogue.h"

KXArticle KXAutoBookProposalConfig::article() const
{
    for (const KXArticle& candidate : KXArticleCatalogue::instance()->articles()) {
        if (candidate.articleClass().mask() == 0x1)
            return candidate;
    }
    return KXArticle();
}
