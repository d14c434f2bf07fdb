#pragma once

#include "KXWrappingButton.h"

#include <QCheckBox>

// A check box whose label breaks into lines where the panel is narrow.
class KXWrappingCheckBox : public KXWrappingButton<QCheckBox>
{
    Q_OBJECT

public:
    using KXWrappingButton<QCheckBox>::KXWrappingButton;
};
