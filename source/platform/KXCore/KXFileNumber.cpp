#include "KXFileNumber.h"

#include <cmath>

QString KXFileNumber::text(double value)
{
    // Whole numbers, most of a product's frames and sizes, as integers: the
    // same text, and Qt's shortest form of a whole double takes thirty
    // times as long, which a book of 20,000 photos felt at every save.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return QString::number(qint64(value));
    return QString::number(value, 'g', 17);
}
