/*
 * Counts open scopes per thread and numbers each outermost one from 1; nested scopes share its
 * number, which leaves 0 for none.
 */
#include "KXOrderStatisticMemo.h"

int& KXOrderStatisticMemo::depth()
{
    thread_local int scopes = 0;
    return scopes;
}

quint64& KXOrderStatisticMemo::generation()
{
    thread_local quint64 number = 0;
    return number;
}

KXOrderStatisticMemo::KXOrderStatisticMemo()
{
    if (depth()++ == 0)
        ++generation();
}

KXOrderStatisticMemo::~KXOrderStatisticMemo()
{
    --depth();
}

quint64 KXOrderStatisticMemo::current()
{
    return depth() > 0 ? generation() : 0;
}
