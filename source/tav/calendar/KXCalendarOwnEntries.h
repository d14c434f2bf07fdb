#pragma once

class KXModel;

// Makes the edited product the one whose own entries the lists show and
// change: a calendar's, each change an undoable step of the calendar (so
// it is saved with its project); any other product has none.
class KXCalendarOwnEntries
{
public:
    static void makeActive(KXModel* product);
};
