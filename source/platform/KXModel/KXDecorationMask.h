#pragma once

#include "KXAbstractDecoration.h"

#include <QMetaType>

// A mask: a shape that cuts a photo area's photo.
class KXDecorationMask : public KXAbstractDecoration
{
public:
    using KXAbstractDecoration::KXAbstractDecoration;
};

Q_DECLARE_METATYPE(KXDecorationMask*)
