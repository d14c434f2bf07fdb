#pragma once

#include "KXInfoWindowDialogBase.h"

// Tells that photo books can carry videos, and how to add them.
class KXInfoWindowVideoDialogOverview : public KXInfoWindowDialogBase
{
    Q_OBJECT

public:
    explicit KXInfoWindowVideoDialogOverview(QWidget* parent);
};
