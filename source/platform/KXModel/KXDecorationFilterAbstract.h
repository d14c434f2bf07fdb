#pragma once

#include "KXContentFilterAbstract.h"
#include "KXContentFilterParameter.h"
#include "KXJigStatusFilter.h"

class KXAbstractDecoration;

// The filter of a decoration pane: the decorations of its jig type that fit
// the chosen categories (KXAbstractDecorationList::fits), their status (the
// recycle bin and favourites are shown only when chosen), the search
// keyword (a part of the id or the file name) and, while the pane shows
// what fits the double page's style, the style's design elements.
class KXDecorationFilterAbstract : public KXContentFilterAbstract
{
public:
    KXDecorationFilterAbstract(const KXContentFilterParameter& parameter, int jigType);

    // Templates are no decorations.
    bool accepts(const KXConfiguredTemplate&) const override { return false; }
    bool acceptsDecoration(const KXAbstractDecoration& decoration) const;
    // A keyword (trimmed, any case) found in the id or the file name; an
    // empty keyword fits every decoration.
    static bool fitsKeyword(const KXAbstractDecoration& decoration, const QString& keyword);
    KXContentFilterParameter parameter() const { return myParameter; }
    int jigType() const { return myJigType; }

private:
    KXContentFilterParameter myParameter;
    int myJigType;
    KXJigStatusFilter myStatuses;
};
