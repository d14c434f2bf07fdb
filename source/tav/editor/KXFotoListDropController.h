#pragma once

#include "KXFoto.h"
#include "KXGeoPosition.h"

class KXAreaAbstract;
class KXAreaCreationController;
class KXAutoLayoutController;
class KXModel;
class KXPage;

// Places a list of photos (or videos) dropped on a page of the edited
// product. A caller makes one for one drop, runs it once and lets it go.
class KXFotoListDropController
{
public:
    explicit KXFotoListDropController(const KXFotoList& fotos);
    virtual ~KXFotoListDropController();
    KXFotoListDropController(const KXFotoListDropController&) = delete;
    KXFotoListDropController& operator=(const KXFotoListDropController&) = delete;

    virtual void drop() = 0;
    // The page that receives the drop, or none.
    virtual KXPage* targetPage() const = 0;

    // Checks the photos, places them and opens the editing of a dropped
    // video; nothing happens without photos or without a target page.
    void run();
    KXFotoList fotos() const { return myFotos; }
    int fotoCount() const { return myFotos.size(); }
    KXModel* targetModel() const;

protected:
    void preDropTask();
    void postDropTask();
    // Fills the empty photo areas of the target page, beginning with the
    // given one; one undo step.
    // Answers how many of the photos went into areas.
    int fillExistingAreas(KXAreaAbstract* first);
    // One photo with a known place, dropped on a product that may hold
    // maps, offers the help for maps with that place.
    void handleOptionalGeoMapStuff();
    void optionallyShowProactiveHelpForGeoMaps(const KXGeoPosition& position);
    void fireAutoLayout();
    void selectArea(KXAreaAbstract* area);
    bool isAutolayoutActive() const;
    KXAutoLayoutController* autoLayoutController() const;
    KXAreaCreationController* areaCreationController() const;

private:
    KXFotoList myFotos;
    // The photo whose area is edited after the drop.
    KXFoto myFoto;
};
