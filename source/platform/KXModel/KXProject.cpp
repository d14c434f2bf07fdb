/*
 * Counts how often a photo is placed on the areas of the open product, walking scenes, pages and
 * areas. containsFoto needs only a yes or no, so it lets the count stop at the first match.
 */
#include "KXProject.h"

#include "KXAreaAbstract.h"
#include "KXFoto.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

bool KXProject::containsFoto(const KXFoto& foto) const
{
    return countFotoUsages(foto, false) > 0;
}

int KXProject::countFotoUsages(const KXFoto& foto, bool countAll) const
{
    if (!myModel || !foto.isValid())
        return 0;
    int count = 0;
    for (const KXScene* scene : myModel->scenes()) {
        for (const KXPage* page : scene->pages()) {
            for (const KXAreaAbstract* area : page->areas()) {
                if (area->foto() == foto) {
                    ++count;
                    if (!countAll)
                        return count;
                }
            }
        }
    }
    return count;
}
