#pragma once

#include "KXAbstractDecoration.h"

#include <QList>
#include <QMetaType>

// A clipart: an image placed as an area of its own.
class KXDecorationClipart : public KXAbstractDecoration
{
public:
    using KXAbstractDecoration::KXAbstractDecoration;
};

Q_DECLARE_METATYPE(KXDecorationClipart*)
