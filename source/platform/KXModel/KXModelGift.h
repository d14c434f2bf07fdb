#pragma once

#include "KXModel.h"

// A gift product (a mug, a puzzle, a cushion): a few pages whose designs
// may be made for one colour of the product. Choosing another colour
// takes off the designs made for the old one unless they are kept.
class KXModelGift : public KXModel
{
    Q_OBJECT

public:
    explicit KXModelGift(QObject* parent = nullptr) : KXModel(parent) {}

    // Announces the change; keepTemplates false takes the templates made
    // for another colour off the pages.
    void setProductVariant(const KXArticleVariants& variant, bool keepTemplates, bool silently) override;
};
