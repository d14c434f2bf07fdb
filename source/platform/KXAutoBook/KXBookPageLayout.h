#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QVector>

// The places of a page's photos, chosen by how many photos the page holds
// and which of them stand upright: the photos lie in rows, each frame of
// its photo's own shape, with as many rows as fill the page best. So that
// a page looks unlike the one before it, the page number decides whether
// the longer rows come first or last, whether a nearly as good row count
// is taken, whether the first row is wider than the others, and whether
// the rows are mirrored. Margin and spacing are
// fractions of the page's shorter side.
class KXBookPageLayout
{
public:
    static QList<QRectF> layoutFor(const QVector<bool>& portrait, const QSizeF& pageSize, double margin,
                                   double spacing, int pageNumber);
};
