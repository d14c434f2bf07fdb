#include "KXImporterEventListView.h"

#include "KXImporterEventDelegate.h"
#include "KXImporterEventListModel.h"

KXImporterEventListView::KXImporterEventListView(KXFotoListModel* photos, QWidget* parent)
    : KXFotoListView(parent), myEvents(new KXImporterEventListModel(photos, this))
{
    // A flowing list rather than an icon grid: a header as wide as the list
    // takes a line of its own, so each event starts on a new line.
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(false);
    setSpacing(2);
    setModel(myEvents);
    setItemDelegate(new KXImporterEventDelegate(this));
}

void KXImporterEventListView::setViewType(int type)
{
    myEvents->setGrouped(type == GroupedView);
}

int KXImporterEventListView::viewType() const
{
    return myEvents->isGrouped() ? GroupedView : PlainView;
}
