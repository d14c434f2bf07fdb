#pragma once

class KXModelCalendar;
class QDomElement;

// A calendar's own entries in its project file: one element
// <ownentry date="yyyy-MM-dd">text</ownentry> each, below the product.
class KXCalendarOwnEntriesFile
{
public:
    static void write(const KXModelCalendar& calendar, QDomElement& product);
    // A file of an earlier version holds none: its entries were kept in the
    // settings under the project's id, and are taken over from there.
    static void read(KXModelCalendar* calendar, const QDomElement& product);
};
