#pragma once

#include <QString>
#include <QVector>

// The values of one figure over the repetitions of a run.
class Samples
{
public:
    void add(double value) { myValues << value; }
    double median() const;
    double min() const;
    double max() const;
    // "median (min–max)" with the given decimals.
    QString summary(int decimals) const;

private:
    QVector<double> myValues;
};
