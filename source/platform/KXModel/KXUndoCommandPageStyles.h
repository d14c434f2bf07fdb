#pragma once

#include "KXDesignElementID.h"
#include "KXUndoCommandFunModel.h"

#include <QList>
#include <QPointer>

class KXPage;

// The design style given to pages of one product at once; undo gives each
// page its own style back. A book restyled in one go records one of these
// instead of one per page, and announces the change once.
class KXUndoCommandPageStyles : public KXUndoCommandFunModel
{
public:
    KXUndoCommandPageStyles(KXModel* model, const QList<KXPage*>& pages, const KXDesignElementID& style);
    void redo() override;
    void undo() override;

private:
    // Content panes check their offer against the pages' styles.
    void announce() const;

    QList<QPointer<KXPage>> myPages;
    QList<KXDesignElementID> myOldStyles;
    KXDesignElementID myStyle;
};
