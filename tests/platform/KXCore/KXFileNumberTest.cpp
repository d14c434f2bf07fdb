#include "KXFileNumber.h"

#include <gtest/gtest.h>

#include <limits>

// What earlier files hold stays what is written: the same text as the
// exact 17 digits give, whole numbers without a fraction, and every value
// reads back as the same double.
TEST(KXFileNumber, WritesTheExactTextThatReadsBackAsTheSameNumber)
{
    const double values[] = {0.0, -0.0, 1.0, -1.0, 4200.0, 2970.0, -98765.0, 999999999999999.0, 1e15, 1e17,
                             -1e20, 0.1, 1234.567, 1.0 / 3.0, -2.5e-7, std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    for (double value : values) {
        const QString text = KXFileNumber::text(value);
        EXPECT_EQ(text, QString::number(value, 'g', 17)) << value;
        EXPECT_EQ(text.toDouble(), value) << text.toStdString();
    }
    EXPECT_EQ(KXFileNumber::text(4200.0), QStringLiteral("4200"));
}
