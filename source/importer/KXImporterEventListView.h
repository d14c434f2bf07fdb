#pragma once

#include "KXFotoListView.h"

class KXFotoListModel;
class KXImporterEventListModel;

// Step 2's photo list: the copies in rows that wrap like a page, grouped
// under one header per event (view type 5) or plain (view type 2).
class KXImporterEventListView : public KXFotoListView
{
    Q_OBJECT

public:
    enum ViewType { PlainView = 2, GroupedView = 5 };

    KXImporterEventListView(KXFotoListModel* photos, QWidget* parent = nullptr);

    void setViewType(int type);
    int viewType() const;
    KXImporterEventListModel* eventModel() const { return myEvents; }

private:
    KXImporterEventListModel* myEvents;
};
