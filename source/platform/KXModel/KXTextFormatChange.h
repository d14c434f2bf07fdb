#pragma once

#include "KXAreaTextState.h"
#include "KXTextFormat.h"
#include "KXTextFormatMask.h"

class KXArticle;
class KXAreaText;
class KXDesignStyle;

// Some values of a text format, to be given to text areas: those of the
// format that the mask names.
class KXTextFormatChange
{
public:
    KXTextFormatChange(const KXTextFormat& format, KXTextFormatMask mask) : myFormat(format), myMask(mask) {}

    static KXTextFormatChange createVAlignmentChange(KXAlignment alignment);
    // The indent above and below the text, and left and right of it.
    static KXTextFormatChange createVPaddingChange(const KXDistance& padding);
    static KXTextFormatChange createHPaddingChange(const KXDistance& padding);
    // How a design style formats a book's headline of the text type: 16 on
    // the front cover, 32 on the spine, whose text grows with the page count.
    // The bundled styles share one headline font; style and article are
    // what a richer style would look at.
    static KXTextFormatChange createHeadlineChange(const KXDesignStyle& style, int pageCount, const KXArticle& article,
                                                   int textType);

    KXTextFormat format() const { return myFormat; }
    KXTextFormatMask mask() const { return myMask; }
    // What the area holds after the change; the area is left as it is.
    KXAreaTextState appliedTo(const KXAreaText& area) const;

private:
    KXTextFormat myFormat;
    KXTextFormatMask myMask;
};
