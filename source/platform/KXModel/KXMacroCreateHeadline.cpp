/*
 * Finds, creates, updates or removes the text area that serves as a page's headline.
 * findHeadline() picks it out by its text type, and both the check wouldChangePage() and the step
 * itself start from it. The check foretells what doCoreAction() will do, so a change to the
 * conditions in one has to be made in the other.
 */
#include "KXMacroCreateHeadline.h"

#include "KXAreaText.h"
#include "KXAreaTextType.h"
#include "KXAreaType.h"
#include "KXPage.h"

namespace {
const int TITLE_ROLE = int(KXAreaTextTypeEnum::Title);
}

KXMacroCreateHeadline::KXMacroCreateHeadline(KXPage* page, const QString& text, const KXTextFormatChange& format,
                                             bool removeWhenEmpty, bool createWhenMissing)
    : KXMacroModel(page ? page->model() : nullptr), myPage(page), myText(text), myFormat(format),
      myRemoveWhenEmpty(removeWhenEmpty), myCreateWhenMissing(createWhenMissing)
{
}

KXAreaText* KXMacroCreateHeadline::findHeadline(const KXPage* page)
{
    if (!page)
        return nullptr;
    // When several text areas have the title role, the first in the page's order is taken.
    for (KXAreaText* text : page->findSomeAreas(KXAreaTypeText).filter<KXAreaText>()) {
        if (text->textType() == TITLE_ROLE)
            return text;
    }
    return nullptr;
}

bool KXMacroCreateHeadline::wouldChangePage() const
{
    if (!myPage)
        return false;
    const KXAreaText* headline = findHeadline(myPage);
    if (!headline)
        return myCreateWhenMissing && !myText.isEmpty();
    // An empty text either removes the headline or clears it; clearing one that is already empty
    // changes nothing.
    if (myText.isEmpty())
        return myRemoveWhenEmpty || !headline->text().isEmpty();
    return headline->text() != myText || myFormat.appliedTo(*headline) != headline->textState();
}

bool KXMacroCreateHeadline::doCoreAction()
{
    if (!myPage)
        return false;
    myHeadline = findHeadline(myPage);
    if (myText.isEmpty()) {
        if (myHeadline && myRemoveWhenEmpty) {
            myPage->removeArea(myHeadline);
            // Keeps headline() from handing out the removed area.
            myHeadline = nullptr;
        } else if (myHeadline) {
            myHeadline->setText(myText);
        }
        return true;
    }
    if (!myHeadline) {
        // Nothing to update and no wish to create one is still a success.
        if (!myCreateWhenMissing)
            return true;
        myHeadline = myPage->addArea<KXAreaText>(KXAreaTypeText);
        if (!myHeadline)
            return false;
        const QSizeF size = myPage->size();
        // A narrow page (a spine) is all headline; elsewhere a band in the upper part.
        const bool narrow = size.width() < size.height() / 4 || size.height() < size.width() / 4;
        myHeadline->setRect(narrow ? QRectF(QPointF(0, 0), size)
                                   : QRectF(size.width() * 0.1, size.height() * 0.08, size.width() * 0.8,
                                            size.height() * 0.15));
        // Without this role findHeadline() would not find the area next time, and another would be
        // added.
        myHeadline->setTextType(TITLE_ROLE);
    }
    if (myHeadline->text() != myText)
        myHeadline->setText(myText);
    // Worked out after the text is set, since the format change is applied to the headline as it
    // is now.
    const KXAreaTextState formatted = myFormat.appliedTo(*myHeadline);
    if (formatted != myHeadline->textState())
        myHeadline->changeTextState(formatted);
    return true;
}
