#pragma once

#include "KXDistance.h"
#include "KXOutlineConfig.h"

#include <QColor>
#include <QFont>
#include <QMetaType>

// Qt alignment flags: horizontal 0x1 left, 0x2 right, 0x4 centred, 0x8
// justified; vertical 0x20 top, 0x40 bottom, 0x80 centred.
using KXAlignment = int;
const KXAlignment KXHorizontalAlignmentMask = 0x1F;
const KXAlignment KXVerticalAlignmentMask = 0x1E0;

// The format of a text: font, alignment, line height in per cent, indent,
// colours and outline.
class KXTextFormat
{
public:
    KXTextFormat() { myFont.setPointSize(20); }

    QFont font() const { return myFont; }
    void setFont(const QFont& font) { myFont = font; }
    KXAlignment alignment() const { return myAlignment; }
    void setAlignment(KXAlignment alignment) { myAlignment = alignment; }
    int lineHeight() const { return myLineHeight; }
    void setLineHeight(int percent) { myLineHeight = percent; }
    KXDistance indentMargin() const { return myIndent; }
    void setIndentMargin(const KXDistance& indent) { myIndent = indent; }
    // The distance from the top or bottom page edge (page numbers).
    KXDistance verticalIndentMargin() const { return myVerticalIndent; }
    void setVerticalIndentMargin(const KXDistance& indent) { myVerticalIndent = indent; }
    QColor foreground() const { return myForeground; }
    void setForeground(const QColor& color) { myForeground = color; }
    // Transparent for a text without a box.
    QColor background() const { return myBackground; }
    void setBackground(const QColor& color) { myBackground = color; }
    KXOutlineConfig outline() const { return myOutline; }
    void setOutline(const KXOutlineConfig& outline) { myOutline = outline; }

    bool operator==(const KXTextFormat& other) const
    {
        return myFont == other.myFont && myAlignment == other.myAlignment && myLineHeight == other.myLineHeight &&
               myIndent == other.myIndent && myVerticalIndent == other.myVerticalIndent &&
               myForeground == other.myForeground &&
               myBackground == other.myBackground && myOutline == other.myOutline;
    }
    bool operator!=(const KXTextFormat& other) const { return !(*this == other); }

private:
    QFont myFont;
    KXAlignment myAlignment = 0x1 | 0x20;
    int myLineHeight = 100;
    KXDistance myIndent;
    KXDistance myVerticalIndent;
    QColor myForeground = Qt::black;
    QColor myBackground = Qt::transparent;
    KXOutlineConfig myOutline;
};
Q_DECLARE_METATYPE(KXTextFormat)
