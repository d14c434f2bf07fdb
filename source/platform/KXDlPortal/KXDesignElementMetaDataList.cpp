/*
 * Parses the portal's answer into pairs of design id and article ids, kept in the portal's order,
 * and searches them from the front. Missing or wrongly typed keys read as empty, so a malformed
 * answer gives fewer siblings or none instead of an error.
 */
#include "KXDesignElementMetaDataList.h"

#include <QJsonArray>
#include <QJsonObject>

KXDesignElementMetaDataList::KXDesignElementMetaDataList(const QJsonDocument& document)
{
    for (const QJsonValue& entry : document.object().value(QStringLiteral("siblings")).toArray()) {
        const QJsonObject sibling = entry.toObject();
        const KXDesignElementID id(sibling.value(QStringLiteral("id")).toString());
        if (!id.isValid())
            continue;
        QList<int> articleIds;
        for (const QJsonValue& articleId : sibling.value(QStringLiteral("articles")).toArray())
            articleIds << articleId.toInt();
        mySiblings << qMakePair(id, articleIds);
    }
}

KXArticleList KXDesignElementMetaDataList::articles() const
{
    KXArticleList result;
    for (const auto& sibling : mySiblings) {
        for (int articleId : sibling.second) {
            const KXArticle article = KXArticle::createFromArticleId(articleId);
            // Several siblings may name the same article, and an id that gives no valid article is
            // left out.
            if (article.isValid() && !result.contains(article))
                result << article;
        }
    }
    return result;
}

KXDesignElementID KXDesignElementMetaDataList::siblingFor(const KXArticle& article) const
{
    for (const auto& sibling : mySiblings) {
        // When several siblings name the article, the first in the portal's order wins.
        if (sibling.second.contains(article.articleId()))
            return sibling.first;
    }
    return KXDesignElementID();
}
