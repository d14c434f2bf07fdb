#pragma once

#include "KXArticle.h"

#include <QSize>

// An article as a product is to be made of it: with the size the user
// chose, or QSize(-1, -1) for the article's own.
class KXConfiguredArticle
{
public:
    KXConfiguredArticle() = default;
    KXConfiguredArticle(const KXArticle& article, const QSize& size) : myArticle(article), mySize(size) {}

    KXArticle article() const { return myArticle; }
    QSize size() const { return mySize; }
    bool hasCustomSize() const { return mySize.isValid(); }

private:
    KXArticle myArticle;
    QSize mySize = QSize(-1, -1);
};
