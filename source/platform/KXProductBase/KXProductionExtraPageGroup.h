#pragma once

#include "KXProductionExtraPage.h"

#include <QList>

// Pages of an article that all print the same kind of extra page: the
// target page numbers and the page's description.
class KXProductionExtraPageGroup
{
public:
    KXProductionExtraPageGroup() = default;
    KXProductionExtraPageGroup(const QList<int>& targetPages, const KXProductionExtraPage& content)
        : myTargetPages(targetPages), myContent(content)
    {
    }

    QList<int> targetPages() const { return myTargetPages; }
    KXProductionExtraPage content() const { return myContent; }

private:
    QList<int> myTargetPages;
    KXProductionExtraPage myContent;
};

using KXProductionExtraPageGroupList = QList<KXProductionExtraPageGroup>;
