#pragma once

#include "KXAreaAbstractList.h"
#include "KXUndoCommandFunModel.h"

#include <QPointer>

class KXAreaAbstract;
class KXPage;

// Areas put on a page from an index on, or taken off it; undo does the
// opposite. Four hundred photos spread over a book make a hundred of
// these (a page's photos go on together), so it carries its few values
// itself instead of two functions. While its areas are off the page
// (taken off, or their putting undone) the command owns them and deletes
// them when it goes; while they are on it, the page owns them. Steps are
// undone in turn, so an area is where the command left it whenever it runs.
class KXUndoCommandPagePutArea : public KXUndoCommandFunModel
{
public:
    enum Direction { PutOn, TakeOff };

    KXUndoCommandPagePutArea(KXModel* model, KXPage* page, const KXAreaAbstractList& areas, int index,
                             Direction direction);
    ~KXUndoCommandPagePutArea() override;
    void redo() override;
    void undo() override;

private:
    void apply(bool putOn);

    QPointer<KXPage> myPage;
    KXAreaAbstractList myAreas;
    int myIndex;
    Direction myDirection;
    // Before the first redo, areas put on are new and belong to no page yet.
    bool myAreasOnPage;
};
