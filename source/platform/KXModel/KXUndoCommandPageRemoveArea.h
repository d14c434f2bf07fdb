#pragma once

#include "KXAreaAbstractList.h"
#include "KXUndoCommandFunModel.h"

#include <QList>
#include <QPointer>

class KXAreaAbstract;
class KXPage;

// Takes the areas of the given kinds (an OR of KXAreaType) off the pages;
// undoing puts each back in its place. The command holds the areas while
// they are off their pages.
class KXUndoCommandPageRemoveArea : public KXUndoCommandFunModel
{
public:
    KXUndoCommandPageRemoveArea(KXModel* model, const QList<KXPage*>& pages, int areaTypeMask, int intersection,
                                bool keepLayout);
    // Takes exactly these areas off their pages; an area that is on no
    // page any more when the command runs is left alone.
    KXUndoCommandPageRemoveArea(const KXAreaAbstractList& areas, QUndoCommand* parent = nullptr);
    ~KXUndoCommandPageRemoveArea() override;
    void redo() override;
    void undo() override;

protected:
    // Whether the area goes; by default every area of the kinds.
    virtual bool removes(const KXAreaAbstract* area) const;

private:
    struct Removed {
        QPointer<KXPage> page;
        int index;
        KXAreaAbstract* area;
    };
    QList<QPointer<KXPage>> myPages;
    int myMask = 0;
    QList<QPointer<KXAreaAbstract>> myOnlyThese;
    QList<Removed> myRemoved;
};
