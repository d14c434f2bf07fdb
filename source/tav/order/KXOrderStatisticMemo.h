#pragma once

#include <QtGlobal>

// While one lives on a thread, each order's statistic asked for on that
// thread is reckoned once and then remembered: the cart page asks the same
// cart for its prices and validity under every order way, its totals and
// its button in one go, and a cart of 50,000 positions would be walked
// each time. A change of an order's positions forgets what it remembered;
// the last scope to end forgets everything. Other threads never see it.
class KXOrderStatisticMemo
{
public:
    KXOrderStatisticMemo();
    ~KXOrderStatisticMemo();
    KXOrderStatisticMemo(const KXOrderStatisticMemo&) = delete;
    KXOrderStatisticMemo& operator=(const KXOrderStatisticMemo&) = delete;

    // 0 while no scope lives on this thread; else the number of the
    // outermost scope, new for each, so that nothing outlives its scope.
    static quint64 current();

private:
    static int& depth();
    static quint64& generation();
};
