#pragma once

#include "KXFoto.h"
#include "KXProject.h"

#include <memory>

class KXFotoSafeContainer;
class KXOrderListModel;

// The project of the photo prints mode: the prints of the grid (its list
// model) and the folder its photos are kept safe in. It answers the
// application's questions about which photos are used and how much disk
// space they take.
class KXFotoOrderProject : public KXProject
{
public:
    KXFotoOrderProject();
    ~KXFotoOrderProject() override;

    KXOrderListModel* listModel() const { return myListModel; }
    // Made on first use in a folder of this run under the temporary folder.
    KXFotoSafeContainer* safeContainer() const;

    qint64 diskSpaceUseInKB() const;
    bool isHere(const KXFotoList& fotos) const;
    // 0 when the flag is set; else how many of the photos the grid holds,
    // each counted once however many prints show it.
    int countFotoUsagesHere(const KXFotoList& fotos, bool flag) const;

    // A photo is used once here however many prints show it.
    bool containsFoto(const KXFoto& foto) const override { return isHere({foto}); }
    int countFotoUsages(const KXFoto& foto, bool) const override { return countFotoUsagesHere({foto}, false); }

private:
    KXOrderListModel* myListModel;
    mutable std::unique_ptr<KXFotoSafeContainer> mySafeContainer;
};
