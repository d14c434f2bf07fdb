#pragma once

// Process-wide ids for objects that must be told apart across a run and a
// restore (cart positions). Restored ids are announced with setCurrent; the
// generator keeps the highest id it has seen, so next() never repeats one.
class KXSequenceGenerator
{
public:
    static int next();
    static void setCurrent(int id);
    static int current();
};
