#pragma once

#include "KXAbstractDecoration.h"

#include <QMetaType>

// A mask: a shape that cuts a photo area's photo.
class KXDecorationMask : public KXAbstractDecoration
{
public:
    using KXAbstractDecoration::KXAbstractDecoration;
    int jigType() const override { return 16; }
};

Q_DECLARE_METATYPE(KXDecorationMask*)
