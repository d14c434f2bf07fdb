#pragma once

#include "KXDesignElementID.h"

#include <QString>

// One ready-made double page of a book template: its index among the
// template's double pages and, for a variant of it, the alternative's index
// (0 is the double page itself). The layouts are those of its left and
// right page; a cover has only the left one.
class KXBookTemplateDoublePage
{
public:
    KXBookTemplateDoublePage() = default;
    KXBookTemplateDoublePage(int index, int alternativeIndex, const QString& name, const KXDesignElementID& leftLayout,
                             const KXDesignElementID& rightLayout)
        : myIndex(index), myAlternativeIndex(alternativeIndex), myName(name), myLeftLayout(leftLayout),
          myRightLayout(rightLayout)
    {
    }
    int index() const { return myIndex; }
    int alternativeIndex() const { return myAlternativeIndex; }
    bool isAlternative() const { return myAlternativeIndex > 0; }
    QString name() const { return myName; }
    KXDesignElementID leftLayout() const { return myLeftLayout; }
    KXDesignElementID rightLayout() const { return myRightLayout; }
    bool operator==(const KXBookTemplateDoublePage& other) const
    {
        return myIndex == other.myIndex && myAlternativeIndex == other.myAlternativeIndex;
    }

private:
    int myIndex = -1;
    int myAlternativeIndex = 0;
    QString myName;
    KXDesignElementID myLeftLayout;
    KXDesignElementID myRightLayout;
};
