#pragma once

#include "KXTextFormat.h"

#include <QMetaType>
#include <QString>

class QDomElement;

// Where a page number stands: 0 none; 1 outer top, 2 top centre, 4 outer
// bottom, 5 bottom centre (3 and 6 are inner corners, which no panel offers).
enum KXPhotoFunPageNumberPosition { KXPageNumberNone = 0, KXPageNumberOuterTop = 1, KXPageNumberTopCentre = 2,
                                    KXPageNumberInnerTop = 3, KXPageNumberOuterBottom = 4,
                                    KXPageNumberBottomCentre = 5, KXPageNumberInnerBottom = 6 };

// Numbering styles 0 to 6: arabic, arabic in dashes, "Seite n", roman upper
// and lower case, letters upper and lower case.
using KXPhotoFunPageNumberFormat = int;

// The page numbers a photo book prints on its normal pages.
class KXPageNumberConfig
{
public:
    static const int FORMAT_COUNT = 7;

    // Margins and contour width start unset: the page then uses its own
    // margins and draws no contour.
    KXPageNumberConfig()
    {
        textFormat.setIndentMargin(KXDistance::invalid());
        textFormat.setVerticalIndentMargin(KXDistance::invalid());
        KXOutlineConfig outline;
        outline.setWidth(KXDistance::invalid());
        textFormat.setOutline(outline);
    }

    int position = KXPageNumberNone;
    KXPhotoFunPageNumberFormat format = 0;
    // "%" stands for the page number; empty means "%".
    QString pageTemplate;
    KXTextFormat textFormat;

    bool isVisible() const { return position != KXPageNumberNone; }
    // The sample of a numbering style, as the style lists it.
    static QString exampleText(KXPhotoFunPageNumberFormat format);
    // The number in the style, put into the template.
    QString textForPage(int number) const;

    void writeTo(QDomElement& element) const;
    static KXPageNumberConfig readFrom(const QDomElement& element);

    bool operator==(const KXPageNumberConfig& other) const
    {
        return position == other.position && format == other.format && pageTemplate == other.pageTemplate
               && textFormat == other.textFormat;
    }
    bool operator!=(const KXPageNumberConfig& other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(KXPageNumberConfig)
