#pragma once

#include "KXOverlayFrame.h"

class QLabel;

// A hint over the editor that shows while its condition holds. The hints
// are made on first use and live as long as the program.
class KXEditorOverlayHint : public KXOverlayFrame
{
    Q_OBJECT

public:
    // A frame that does not suit the product's format.
    static KXEditorOverlayHint* uncompatibleFrameNotification();
    // A change of spot colour changed the font of texts (not every font prints in every colour).
    static KXEditorOverlayHint* fontFamilyChangedOnSpotColor();
    // Gold on the cover has no gloss, unlike the other colours.
    static KXEditorOverlayHint* spotColorGlossNotification();

    void setText(const QString& text);
    // A headline above the text.
    void setText(const QString& headline, const QString& text);
    QString text() const;
    // Shows the hint for so many seconds when the condition holds, else closes it.
    void showOnfulfilled(bool condition, int seconds);

private:
    KXEditorOverlayHint(const QString& objectName, const QString& text);

    QLabel* myLabel;
};
