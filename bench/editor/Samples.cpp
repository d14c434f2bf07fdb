/*
 * Computes each figure on demand from the values kept in the order they were added; with no values
 * they are all 0.
 */
#include "Samples.h"

#include <algorithm>

double Samples::median() const
{
    if (myValues.isEmpty())
        return 0;
    // Sorts a copy to stay const. For 4, 1, 3, 2 the middle is 2, giving (2 + 3) / 2 = 2.5.
    QVector<double> sorted = myValues;
    std::sort(sorted.begin(), sorted.end());
    const int middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted.at(middle) : (sorted.at(middle - 1) + sorted.at(middle)) / 2;
}

double Samples::min() const
{
    return myValues.isEmpty() ? 0 : *std::min_element(myValues.begin(), myValues.end());
}

double Samples::max() const
{
    return myValues.isEmpty() ? 0 : *std::max_element(myValues.begin(), myValues.end());
}

QString Samples::summary(int decimals) const
{
    return QStringLiteral("%1 (%2–%3)")
        .arg(median(), 0, 'f', decimals)
        .arg(min(), 0, 'f', decimals)
        .arg(max(), 0, 'f', decimals);
}
