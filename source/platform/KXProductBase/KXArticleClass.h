#pragma once

#include <QtGlobal>

class KXShippingGroupId;

// Class bits of an article (1 photo books, 2 calendars, 4 agendas, 8 cards,
// 0x8000 standard prints, 0x10000 premium prints, ...). Tested with AND.
class KXArticleClass
{
public:
    KXArticleClass(qint64 mask = 0) : myMask(mask) {}
    qint64 mask() const { return myMask; }
    bool intersects(const KXArticleClass& other) const { return (myMask & other.myMask) != 0; }
    // The shipping group of the catalogue's first article of the class;
    // the null id when the catalogue has none.
    KXShippingGroupId shippingGroup() const;
    // Whether prints of the class may switch the lab's automatic image
    // optimisation off: standard and premium prints, not posters.
    bool canModifyABK() const { return (myMask & (0x8000 | 0x10000)) != 0; }
    bool operator==(const KXArticleClass& other) const { return myMask == other.myMask; }
    bool operator!=(const KXArticleClass& other) const { return myMask != other.myMask; }
    bool operator<(const KXArticleClass& other) const { return myMask < other.myMask; }

private:
    qint64 myMask;
};
