#include "KXMath.h"

#include <QtGlobal>

double KXMath::qualityRatio(const QSize& have, const QSize& needed)
{
    if (needed.width() <= 0 || needed.height() <= 0)
        return 1.0;
    if (have.width() <= 0 || have.height() <= 0)
        return 0.0;
    const bool turn = (have.width() > have.height()) != (needed.width() > needed.height());
    const QSize turned = turn ? have.transposed() : have;
    return qMin(double(turned.width()) / needed.width(), double(turned.height()) / needed.height());
}
