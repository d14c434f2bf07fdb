#pragma once

#include "KXModel.h"

#include <QSize>

// A wall-decor product, whose size the user may choose within the
// article's bounds.
class KXModelDeco : public KXModel
{
    Q_OBJECT

public:
    explicit KXModelDeco(QObject* parent = nullptr) : KXModel(parent) {}

    // The chosen size in page units; invalid while the article's own size holds.
    QSize customSize() const { return myCustomSize; }
    // Every page takes the size; an invalid size goes back to the article's.
    void setCustomSize(const QSize& size);
    // Handing the article over again keeps a chosen size on its pages.
    void setArticle(const KXArticle& article, bool keepScenes) override;

private:
    void applyCustomSizeToPages();

    QSize myCustomSize;
};
