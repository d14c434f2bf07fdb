/*
 * Pairs a format with a mask, so that a change carries just the values it is meant to set. The
 * create functions build ready pairs, and appliedTo works one into a copy of an area's text state.
 * Character and paragraph values go into the HTML through a cursor, while vertical alignment,
 * paddings, background and outline are fields of the state.
 */
#include "KXTextFormatChange.h"

#include "KXAreaText.h"

#include <QTextCursor>

KXTextFormatChange KXTextFormatChange::createVAlignmentChange(KXAlignment alignment)
{
    KXTextFormat format;
    // Horizontal bits are dropped: 0x84 becomes 0x80.
    format.setAlignment(alignment & KXVerticalAlignmentMask);
    return KXTextFormatChange(format, KXTextFormatVAlignment);
}

KXTextFormatChange KXTextFormatChange::createVPaddingChange(const KXDistance& padding)
{
    KXTextFormat format;
    // Both paddings travel in the format's one indent margin and the mask tells the direction, so
    // one change cannot carry two different paddings.
    format.setIndentMargin(padding);
    return KXTextFormatChange(format, KXTextFormatVPadding);
}

KXTextFormatChange KXTextFormatChange::createHPaddingChange(const KXDistance& padding)
{
    KXTextFormat format;
    format.setIndentMargin(padding);
    return KXTextFormatChange(format, KXTextFormatHPadding);
}

KXTextFormatChange KXTextFormatChange::createHeadlineChange(const KXDesignStyle& style, int pageCount,
                                                          const KXArticle& article, int textType)
{
    Q_UNUSED(style)
    Q_UNUSED(article)
    KXTextFormat format;
    QFont font = format.font();
    font.setBold(true);
    // Type 32 gains a point for every 12 pages, from 8 up to 16: 60 pages give 13, 96 or more give
    // 16.
    font.setPointSize(textType == 32 ? qBound(8, 8 + pageCount / 12, 16) : 36);
    format.setFont(font);
    format.setAlignment(0x4 | 0x80);
    return KXTextFormatChange(format, KXTextFormatSize | KXTextFormatBold | KXTextFormatHAlignment | KXTextFormatVAlignment);
}

KXAreaTextState KXTextFormatChange::appliedTo(const KXAreaText& area) const
{
    KXAreaTextState state = area.textState();
    const QFont font = myFormat.font();
    QTextCharFormat characters;
    if (myMask & KXTextFormatFamily)
    {
        // Qt can hold a single family and a list of families in one format; writing both keeps an
        // old one from surviving the merge.
        characters.setFontFamily(font.family());
        characters.setFontFamilies({font.family()});
    }
    if (myMask & KXTextFormatSize)
        characters.setFontPointSize(font.pointSizeF());
    if (myMask & KXTextFormatBold)
        characters.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    if (myMask & KXTextFormatItalic)
        characters.setFontItalic(font.italic());
    if (myMask & KXTextFormatUnderline)
        characters.setFontUnderline(font.underline());
    if (myMask & KXTextFormatForeground)
        characters.setForeground(myFormat.foreground());
    QTextBlockFormat paragraphs;
    if (myMask & KXTextFormatHAlignment)
        paragraphs.setAlignment(Qt::Alignment(myFormat.alignment() & KXHorizontalAlignmentMask));
    // The area's minimum wins over a smaller request: 90 with a minimum of 110 gives 110.
    if (myMask & KXTextFormatLineHeight)
        paragraphs.setLineHeight(qMax(myFormat.lineHeight(), area.minLineHeight()), QTextBlockFormat::ProportionalHeight);
    if (!characters.properties().isEmpty() || !paragraphs.properties().isEmpty()) {
        state.html = area.editedHtml([&](QTextCursor& cursor) {
            // Merging touches only the properties set above, so text of mixed sizes keeps them
            // when just bold changes.
            cursor.mergeCharFormat(characters);
            cursor.mergeBlockFormat(paragraphs);
        });
    }
    // An alignment without vertical bits leaves the area's own in place.
    if ((myMask & KXTextFormatVAlignment) && (myFormat.alignment() & KXVerticalAlignmentMask))
        state.vAlignment = myFormat.alignment() & KXVerticalAlignmentMask;
    if ((myMask & KXTextFormatVPadding) && myFormat.indentMargin().isValid())
        state.vPadding = myFormat.indentMargin().value();
    if ((myMask & KXTextFormatHPadding) && myFormat.indentMargin().isValid())
        state.hPadding = myFormat.indentMargin().value();
    if (myMask & KXTextFormatBackground)
        state.background = myFormat.background();
    if (myMask & KXTextFormatOutline)
        state.outline = myFormat.outline();
    return state;
}
