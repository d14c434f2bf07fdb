/*
 * Adds a text area to the page of the box, then sets frame, angle, text and formatting on it.
 * Colour and size are optional: an invalid colour or a size of 0 or less leaves the new area's
 * own.
 */
#include "KXMacroCreateAndFillTextArea.h"

#include "KXAreaText.h"
#include "KXAreaType.h"
#include "KXPage.h"

KXMacroCreateAndFillTextArea::KXMacroCreateAndFillTextArea(const KXPhotoFunPosition& box, const QString& text,
                                                           const QColor& color, int alignment, int fontSize)
    : KXMacroModel(box.page() ? box.page()->model() : nullptr), myBox(box), myText(text), myColor(color),
      myAlignment(alignment), myFontSize(fontSize)
{
}

bool KXMacroCreateAndFillTextArea::doCoreAction()
{
    // A box without a page also gave the base class a null model, so nothing can be made.
    if (!myBox.page())
        return false;
    auto* text = myBox.page()->addArea<KXAreaText>(KXAreaTypeText);
    if (!text)
        return false;
    myCreated = text;
    text->setRect(myBox.rect());
    text->setAngle(myBox.rotation());
    text->setText(myText);
    // An invalid colour leaves the text in the colour of its format.
    if (myColor.isValid())
        text->setTextColor(myColor);
    text->setTextAlignment(myAlignment);
    if (myFontSize > 0)
        text->setTextSize(myFontSize);
    return true;
}
