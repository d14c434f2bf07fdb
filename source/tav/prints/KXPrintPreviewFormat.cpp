/*
 * Turns an article's millimetre print size into pixel limits, with 0 standing for no variable
 * length or no border.
 */
#include "KXPrintPreviewFormat.h"

#include <QtMath>

QSizeF KXPrintPreviewFormat::printSizeInPixel(const KXArticle& article)
{
    return article.printSizeInMM() * KXArticle::GOOD_PIXELS_PER_MM;
}

double KXPrintPreviewFormat::crop2To3Ratio(const KXArticle& article)
{
    return article.allowsVariableWidth() ? 2.0 / 3.0 : 0.0;
}

int KXPrintPreviewFormat::maxLengthInPixel(const KXArticle& article)
{
    if (!article.allowsVariableWidth())
        return 0;
    const QSizeF size = printSizeInPixel(article);
    // Based on the shorter side, whichever way the article lies: 1000 by 1200 pixels gives 1500.
    return qCeil(qMin(size.width(), size.height()) * 3.0 / 2.0);
}

int KXPrintPreviewFormat::borderWidthInPixel(const KXArticle& article)
{
    return article.canHaveBorderColor() ? qRound(BORDER_WIDTH_MM * KXArticle::GOOD_PIXELS_PER_MM) : 0;
}
