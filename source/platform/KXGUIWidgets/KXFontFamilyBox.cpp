#include "KXFontFamilyBox.h"

void KXFontFamilyBox::setCurrentFont(const QFont& font)
{
    int index = findText(font.family());
    // A family the list lacks (a font of another computer) is shown all the same.
    if (index < 0 && !font.family().isEmpty()) {
        insertItem(0, font.family());
        index = 0;
    }
    setCurrentIndex(index);
}
