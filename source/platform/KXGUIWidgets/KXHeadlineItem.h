#pragma once

#include "KXHeadlineItemType.h"

#include <Qt>

// One item of a headline bar and where it sits in its cell.
struct KXHeadlineItem
{
    KXHeadlineItem(KXHeadlineItemType theType, Qt::Alignment theAlignment) : type(theType), alignment(theAlignment)
    {
    }

    bool operator==(const KXHeadlineItem& other) const
    {
        return type == other.type && alignment == other.alignment;
    }

    KXHeadlineItemType type;
    Qt::Alignment alignment;
};
