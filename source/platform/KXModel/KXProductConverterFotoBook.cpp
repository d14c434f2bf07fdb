/*
 * Converts a photo book to another article and brings its options in line with a chosen list.
 * isBookOption decides what counts as an option; bookOptions uses it to filter the catalogue, and
 * convertAddOns to tell which of the product's add-ons it may remove.
 */
#include "KXProductConverterFotoBook.h"

#include "KXMacro.h"
#include "KXModel.h"
#include "KXUndoCommandFunModel.h"
#include "KXUndoController.h"

namespace {
// Spot-colour and video add-ons are chosen in the editor; a slipcase is a
// product of its own.
const qint64 NO_BOOK_OPTIONS = 0x800000 | 0x1000000 | 0x4000;
}

KXModelConversionResult KXProductConverterFotoBook::convert(const QSize& size)
{
    if (!myModel)
        return KXModelConversionResult();
    return myModel->convertTo(KXConfiguredArticle(myArticle, size), nullptr, true);
}

bool KXProductConverterFotoBook::isBookOption(const KXArticle& addOn)
{
    // Add-ons in several colours are chosen with their colour in the cart.
    return !addOn.addOnFor().isEmpty() && !addOn.hasArticleClass(KXArticleClass(NO_BOOK_OPTIONS)) &&
           addOn.possibleVariants().isEmpty();
}

KXArticleList KXProductConverterFotoBook::bookOptions(const KXArticle& article)
{
    KXArticleList options;
    // The mask has every class bit set, so the class does not narrow the search here; the test
    // below does.
    for (const KXArticle& addOn : article.findDependentArticles(KXArticleClass(~qint64(0)))) {
        if (isBookOption(addOn) && addOn.addOnFor().contains(article.articleId()))
            options << addOn;
    }
    return options;
}

void KXProductConverterFotoBook::convertAddOns(const KXArticleList& addOns)
{
    if (!myModel)
        return;
    const KXArticleList offered = bookOptions(myArticle);
    KXArticleList toRemove;
    // With options A and B on the book and B and C chosen, A is removed, C is added if the article
    // offers it, and B is left untouched.
    for (const KXArticle& addOn : myModel->addOns()) {
        if (isBookOption(addOn) && !addOns.contains(addOn))
            toRemove << addOn;
    }
    KXArticleList toAdd;
    for (const KXArticle& addOn : addOns) {
        if (offered.contains(addOn) && !myModel->hasAddOn(addOn, false))
            toAdd << addOn;
    }
    // Without a difference no macro is opened, so an unchanged choice records no command.
    if (toRemove.isEmpty() && toAdd.isEmpty())
        return;
    QPointer<KXModel> product(myModel);
    // Takes off before it puts on, in both directions; undo calls it with the two lists swapped.
    const auto apply = [product](const KXArticleList& put, const KXArticleList& takeOff) {
        if (!product)
            return;
        for (const KXArticle& addOn : takeOff)
            product->removeAddOnArticle(addOn);
        for (const KXArticle& addOn : put)
            product->addAddOnArticle(addOn);
    };
    KXMacro step(myModel);
    step.beginMacro();
    myModel->undoController()->record(new KXActionCommand(
        myModel, [apply, toAdd, toRemove] { apply(toAdd, toRemove); },
        [apply, toAdd, toRemove] { apply(toRemove, toAdd); }));
    step.endMacro();
}
