#pragma once

#include "KXColumnFoldingToolBar.h"
#include "KXJigType.h"

#include <QList>

// A tool bar of the find-template actions of content kinds (8 layouts and
// 1 backgrounds, 2048 design styles and 4096 book templates): kind by kind
// in the given order, each page position of the kind that makes sense.
// The actions belong to the find-template registry and are shared with
// every other bar and menu that shows them.
class KXFindTemplateWidget : public KXColumnFoldingToolBar
{
    Q_OBJECT

public:
    KXFindTemplateWidget(const QList<KXJigType>& theJigTypes, QWidget* parent);
};
