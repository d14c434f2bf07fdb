#pragma once

#include "KXArticle.h"
#include "KXArticleList.h"
#include "KXConfiguredArticle.h"
#include "KXModelConversionResult.h"

#include <QPointer>

#include "KXModel.h"

// Makes a photo book one of another article and gives it the chosen
// options. A book's options are the add-ons the catalogue makes for its
// article alone, without colours to choose (spot colours and videos are
// chosen in the editor, coloured add-ons in the cart, a slipcase is a
// product of its own).
class KXProductConverterFotoBook
{
public:
    KXProductConverterFotoBook(KXModel* model, const KXArticle& article) : myModel(model), myArticle(article) {}

    KXModelConversionResult convert(const QSize& size = QSize(-1, -1));
    // The book keeps exactly the chosen options of the article, as one undo
    // step; options of other articles go, the other add-ons stay.
    void convertAddOns(const KXArticleList& addOns);

    static KXArticleList bookOptions(const KXArticle& article);
    static bool isBookOption(const KXArticle& addOn);

private:
    QPointer<KXModel> myModel;
    KXArticle myArticle;
};
