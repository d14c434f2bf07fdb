#pragma once

#include "KXArticle.h"
#include "KXDecision.h"
#include "KXExclusiveChoiceDialogResult.h"
#include "KXFoto.h"
#include "KXMoney.h"
#include "KXRequest.h"
#include "KXSingleton.h"
#include "KXSpotColor.h"

class KXCheckModelResult;

// Prompts of the product editor.
class KXRequestEditor : public KXRequest, public KXSingleton<KXRequestEditor>
{
    Q_OBJECT
    friend class KXSingleton<KXRequestEditor>;

public:
    // Videos of products that print them as QR codes are played from the
    // start only for a short time. With videos in the list, offers to edit
    // the first one; answers that video when the user wants to, else none.
    KXFoto warnVideosToLong(const KXFotoList& fotos);
    // Videos longer than a QR code plays are named once, before they go
    // into the product; without such videos nothing is shown.
    void warnVideosToLongInAssistant(const KXFotoList& fotos);
    // More photos were dropped than one page can meaningfully hold.
    void warnToManyFotosInDropEvent(int limit, const KXFotoList& fotos);
    // Of the photos dropped on an area only as many went in as the page had
    // areas for: the rest stayed out, and the user hears of it.
    void hintFotosLeftOutInDropEvent(int placed, const KXFotoList& fotos);
    // The selected areas belong to a fixed layout and cannot go to the clipboard.
    void showClipboardCutNotPossibleDueToLockedPages();
    // The clipboard's areas cannot be put on this double page.
    void showClipboardPasteNotPossibleDueToLockedPages();
    // The QR code areas about to go are the only copies of their codes; only informs.
    void warnDeleteQRCode(bool singleArea);
    // A dropped element brings another spot colour than the product's.
    // Answers 1 keep the product's, 2 take the element's, 4 leave the
    // element without; a cancelled question keeps the product's. The
    // article's colours tell what taking the element's colour gives.
    int askChangeSpotColor(const KXSpotColor& productColor, const KXSpotColor& droppedColor,
                           const KXSpotColor& backgroundColor, const QList<KXSpotColor>& articleColors,
                           bool spotColorOnly);
    // Pages: no empty double page follows to take a copy (products that
    // cannot grow); a copy needs more pages; a new page needs more pages;
    // whether the following pages move up when a page is deleted (1 yes,
    // 2 no, 0 cancelled).
    void cannotDuplicatePageNoEmptyPages();
    bool duplicatePageRequiresMorePages();
    bool addBookPages();
    KXDecision askMoveUpPagesOnDelete();
    // Shows the layout of a page in the template file format, to be copied.
    void informationAboutLayout(const QString& text);
    // Whether the editor may turn and zoom the cover to show the spine text
    // readably while it is edited (and back afterwards).
    bool askZoomSpineText();
    // Emptying the recycle bin deletes its design elements for good.
    bool reallyClearRecycleBin();
    // Elements still used by the edited product or the cart stayed in the bin.
    void warnSomeJigsCouldNotBeDeleted();
    // The partner project of a bundle (book or slipcase) was not found;
    // a required one keeps the product out of the cart.
    void warnBundledProjectNotFound(bool required);
    // ---- leaving the editor
    // Empty pages at the end of a product going into the cart: 2 removes
    // them, 4 goes to them to design them, 1 keeps them. priceFall is what
    // the product costs less without them; the question promises no more.
    KXExclusiveChoiceDialogResult askRemoveEmptyPages(unsigned count, const KXMoney& priceFall = KXMoney());
    // What the product's check found: abort situations are named and end
    // in false; true when nothing stands against the cart.
    bool warnCheckModelResult(const KXCheckModelResult& result, bool requiresFotos);
    // Leaving while the assistant runs gives its proposal up; true to leave.
    bool discardAssistantProposal();
    // Cancelling the book assistant: 0 discards its proposal, 1 takes the
    // proposal into the editor, 2 quits to the welcome page; -1 when the
    // user chose nothing. The dialog's choice values are these plus one.
    int discardAssistantProposalChoise();
    // Starting the book assistant replaces the product's content. True to
    // go on; saveFirst (preset by the caller) tells whether the user wants
    // the product saved before.
    bool removeContentFromBook(bool& saveFirst);
    // A multi-card product with one designed card: 1 makes it a single card,
    // 2 stays in the editor.
    KXExclusiveChoiceDialogResult askChangeToEasyCard();
    // The chosen variant forbids designs on the product's pages: true to
    // take them off and change the variant.
    bool askRemoveNotAllowedTemplates(const KXArticle& article, const KXArticleVariants& variant);
    // A calendar of another size gets designs made for that size, which
    // may move content: true to go on.
    bool askChangeCalendarArticle();
    // Converting a book in the cart to the article it already has: true to
    // edit a copy of it all the same, false to order one more of it.
    bool askChangeExistingBook();

private:
    KXRequestEditor() = default;
};
