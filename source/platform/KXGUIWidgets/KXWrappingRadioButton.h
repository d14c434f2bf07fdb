#pragma once

#include "KXWrappingButton.h"

#include <QRadioButton>

// A radio button whose label breaks into lines where the panel is narrow.
class KXWrappingRadioButton : public KXWrappingButton<QRadioButton>
{
    Q_OBJECT

public:
    using KXWrappingButton<QRadioButton>::KXWrappingButton;
};
