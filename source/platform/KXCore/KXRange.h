#pragma once

#include <QString>
#include <algorithm>
#include <type_traits>

// A closed range [first, last]. A range with last < first is invalid (empty).
template <class T>
class KXRange
{
public:
    KXRange() = default;
    KXRange(const T& first, const T& last) : myFirst(first), myLast(last) {}

    T first() const { return myFirst; }
    T last() const { return myLast; }
    bool isValid() const { return !(myLast < myFirst); }

    bool contains(const T& value) const { return isValid() && !(value < myFirst) && !(myLast < value); }
    bool contains(const KXRange& other) const { return other.isValid() && contains(other.myFirst) && contains(other.myLast); }
    bool intersects(const KXRange& other) const
    {
        return isValid() && other.isValid() && !(other.myLast < myFirst) && !(myLast < other.myFirst);
    }
    // Grows the range so that it holds the value; an invalid range becomes [value, value].
    void expand(const T& value)
    {
        if (!isValid()) {
            myFirst = myLast = value;
            return;
        }
        myFirst = std::min(myFirst, value);
        myLast = std::max(myLast, value);
    }
    void expand(const KXRange& other)
    {
        if (!other.isValid())
            return;
        expand(other.myFirst);
        expand(other.myLast);
    }
    T centre() const { return myFirst + (myLast - myFirst) / 2; }
    // Number of whole elements; for integral types last - first + 1, 0 for an invalid range.
    T countElements() const { return isValid() ? T(myLast - myFirst + (std::is_integral<T>::value ? 1 : 0)) : T(0); }
    T lastIndexEvenIfUnvalid() const { return myLast; }
    QString toLogString() const { return QStringLiteral("[%1, %2]").arg(myFirst).arg(myLast); }

    bool operator==(const KXRange& other) const { return myFirst == other.myFirst && myLast == other.myLast; }
    bool operator!=(const KXRange& other) const { return !(*this == other); }

private:
    T myFirst = T(0);
    T myLast = T(-1);
};

using KXIntRange = KXRange<int>;
using KXRealRange = KXRange<double>;
