#pragma once

#include "KXMacroModel.h"
#include "KXPhotoFunPosition.h"

#include <QColor>

class KXAreaText;

// Puts a text area with the text on a page, in the colour, alignment
// (Qt::Alignment flags) and font size (points), as one undo step.
class KXMacroCreateAndFillTextArea : public KXMacroModel
{
public:
    KXMacroCreateAndFillTextArea(const KXPhotoFunPosition& box, const QString& text, const QColor& color,
                                 int alignment, int fontSize);
    KXAreaText* createdArea() const { return myCreated; }

protected:
    bool doCoreAction() override;

private:
    KXPhotoFunPosition myBox;
    QString myText;
    QColor myColor;
    int myAlignment;
    int myFontSize;
    KXAreaText* myCreated = nullptr;
};
