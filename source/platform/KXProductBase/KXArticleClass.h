#pragma once

#include <QtGlobal>

// Class bits of an article (1 photo books, 2 calendars, 4 agendas, 8 cards,
// 0x8000 standard prints, 0x10000 premium prints, ...). Tested with AND.
class KXArticleClass
{
public:
    KXArticleClass(qint64 mask = 0) : myMask(mask) {}
    qint64 mask() const { return myMask; }
    bool intersects(const KXArticleClass& other) const { return (myMask & other.myMask) != 0; }
    bool operator==(const KXArticleClass& other) const { return myMask == other.myMask; }
    bool operator!=(const KXArticleClass& other) const { return myMask != other.myMask; }
    bool operator<(const KXArticleClass& other) const { return myMask < other.myMask; }

private:
    qint64 myMask;
};
