/*
 * Declares a tab factory whose jig type, fixed at construction, selects the list view and the
 * actions.
 */
#pragma once

#include "KXContentTabFactory.h"
#include "KXJigType.h"

class KXDecorationListView;
class KXDecorationSelectionController;

// The page of the cliparts (jig type 2) or masks and passe-partouts (16) tab.
class KXTabFactoryDecorations : public KXContentTabFactory
{
public:
    KXTabFactoryDecorations(KXContentController* theController, const KXJigType& theJigType, bool withContextMenu);
    virtual ~KXTabFactoryDecorations() = default;
    // Serves both the context menu and the tool row, so the two offer the same group.
    KXActionTypeGroup toolBoxActions() const { return myJigType == 2 ? 36 : 37; }
    KXDecorationSelectionController* selectionController() const;
    KXDecorationListView* createListView(QWidget* parent) const;

protected:
    QWidget* createWidgetInternal(QWidget* parent) const override;

private:
    KXJigType myJigType;
    // Affects the list's context menu only; the tool row is added either way.
    bool myWithContextMenu;
};
