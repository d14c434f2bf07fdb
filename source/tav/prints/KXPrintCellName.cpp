/*
 * Picks a cell's text by measuring candidates from longest to shortest, with one shared pattern
 * both finding the size and marking where the rest of the name begins.
 */
#include "KXPrintCellName.h"

#include <QFontMetrics>
#include <QRegularExpression>

namespace {
const QRegularExpression& sizePattern()
{
    // Decimals may use a point or a comma, so "8,9 x 13" is captured as 8,9 and 13.
    static const QRegularExpression pattern(QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*[x×]\\s*(\\d+(?:[.,]\\d+)?)"));
    return pattern;
}
}

QString KXPrintCellName::size(const QString& articleName)
{
    const QRegularExpressionMatch match = sizePattern().match(articleName);
    return match.hasMatch() ? match.captured(1) + QStringLiteral(" × ") + match.captured(2) : QString();
}

QString KXPrintCellName::fitted(const QString& articleName, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(articleName) <= width)
        return articleName;
    const QRegularExpressionMatch match = sizePattern().match(articleName);
    if (!match.hasMatch())
        return metrics.elidedText(articleName, Qt::ElideRight, width);
    const QString sizeText = size(articleName);
    // Text before the size is dropped: "Print 10x15 matt" becomes "10 × 15 matt".
    const QString rest = articleName.mid(match.capturedEnd()).simplified();
    const QString withRest = rest.isEmpty() ? sizeText : sizeText + QLatin1Char(' ') + rest;
    if (metrics.horizontalAdvance(withRest) <= width)
        return withRest;
    return metrics.elidedText(sizeText, Qt::ElideRight, width);
}
