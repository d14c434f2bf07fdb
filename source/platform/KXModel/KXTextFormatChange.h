#pragma once

#include "KXAreaTextState.h"
#include "KXTextFormat.h"
#include "KXTextFormatMask.h"

class KXAreaText;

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

    KXTextFormat format() const { return myFormat; }
    KXTextFormatMask mask() const { return myMask; }
    // What the area holds after the change; the area is left as it is.
    KXAreaTextState appliedTo(const KXAreaText& area) const;

private:
    KXTextFormat myFormat;
    KXTextFormatMask myMask;
};
