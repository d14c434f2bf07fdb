#pragma once

#include "KXJigType.h"

class KXScene;
class QAction;

// A question "which template of this content kind is used on this page of
// the double page?". The stand-in answers for layouts (8) and backgrounds
// (1) on every page position, for design styles (2048) and book templates
// (4096) only on the left (1) and right (2) page. Page positions: 1 left,
// 2 right, 8 the single page, 16 top, 32 bottom; double pages of the
// stand-in lie side by side, so top and bottom pages never show.
class KXFindTemplateSpecification
{
public:
    KXFindTemplateSpecification(KXJigType jigType = 0, int pageAlignment = 0)
        : myJigType(jigType), myPageAlignment(pageAlignment) {}

    KXJigType jigType() const { return myJigType; }
    int pageAlignment() const { return myPageAlignment; }
    bool makesSense() const;
    QAction* createAction() const;
    bool actionShouldBeVisible(const KXScene* scene) const;
    bool actionShouldBeEnabled(const KXScene* scene) const;
    bool isFirstPage() const;
    // The left dock's template layer of the content kind (0 for none).
    int templateLayerType() const;
    bool operator==(const KXFindTemplateSpecification& other) const
    {
        return myJigType == other.myJigType && myPageAlignment == other.myPageAlignment;
    }

private:
    KXJigType myJigType;
    int myPageAlignment;
};
