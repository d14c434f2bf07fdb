#pragma once

#include <QString>

class QFontMetrics;

// The name a cell of the prints grid gives its format within the room it
// has: the article's whole name where it fits, else its size ("10 × 15")
// with the rest of the name after it, else the size alone, so that narrow
// cells of different formats can still be told apart.
class KXPrintCellName
{
public:
    static QString fitted(const QString& articleName, const QFontMetrics& metrics, int width);
    // "10 × 15" for a name holding "10x15"; empty when the name has no size.
    static QString size(const QString& articleName);
};
