#pragma once

#include <QString>

// A number as project and cart files write it: exact (17 significant
// digits, so that it reads back as the same double), whole numbers without
// a fraction.
class KXFileNumber
{
public:
    static QString text(double value);
};
