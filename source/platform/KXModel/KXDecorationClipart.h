#pragma once

#include "KXAbstractDecoration.h"

#include <QList>
#include <QMetaType>

// A clipart: an image placed as an area of its own.
class KXDecorationClipart : public KXAbstractDecoration
{
public:
    using KXAbstractDecoration::KXAbstractDecoration;
    int jigType() const override { return 2; }
};

Q_DECLARE_METATYPE(KXDecorationClipart*)
