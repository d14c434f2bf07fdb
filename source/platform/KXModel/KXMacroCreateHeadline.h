#pragma once

#include "KXMacroModel.h"
#include "KXTextFormatChange.h"

#include <QPointer>

class KXAreaText;
class KXPage;

// Puts a headline on a page, or updates the one there, as one undo step:
// the page's text area of the title role (KXAreaTextType 1) gets the text
// and the format change. A page without one gets a new text area across
// the upper part of the page when createWhenMissing is set and the text is
// not empty; an empty text removes the headline when removeWhenEmpty is set.
class KXMacroCreateHeadline : public KXMacroModel
{
public:
    KXMacroCreateHeadline(KXPage* page, const QString& text, const KXTextFormatChange& format, bool removeWhenEmpty,
                          bool createWhenMissing);
    // Whether executing would change the page; a step that changes nothing
    // need not be taken.
    bool wouldChangePage() const;
    // The page's headline after the step; null when there is none.
    KXAreaText* headline() const { return myHeadline; }
    static KXAreaText* findHeadline(const KXPage* page);

protected:
    bool doCoreAction() override;

private:
    QPointer<KXPage> myPage;
    QString myText;
    KXTextFormatChange myFormat;
    bool myRemoveWhenEmpty;
    bool myCreateWhenMissing;
    KXAreaText* myHeadline = nullptr;
};
