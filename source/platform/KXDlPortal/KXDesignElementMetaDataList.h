#pragma once

#include "KXArticleList.h"
#include "KXDesignElementID.h"

#include <QJsonDocument>
#include <QList>
#include <QPair>

// What the download portal tells about the siblings of a design: the same
// design made for other articles (a calendar design for each calendar
// size). The portal answers in JSON:
//   {"siblings": [{"id": "310202", "articles": [2001]}, ...]}
// An empty document gives an empty list.
class KXDesignElementMetaDataList
{
public:
    explicit KXDesignElementMetaDataList(const QJsonDocument& document = QJsonDocument());

    bool isEmpty() const { return mySiblings.isEmpty(); }
    // Every article some sibling is made for, each once, in list order.
    KXArticleList articles() const;
    // The sibling made for the article; invalid when none is.
    KXDesignElementID siblingFor(const KXArticle& article) const;

private:
    QList<QPair<KXDesignElementID, QList<int>>> mySiblings;
};
