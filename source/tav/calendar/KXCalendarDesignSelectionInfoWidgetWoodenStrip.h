#pragma once

#include "KXCalendarDesignSelectionInfoWidget.h"

// Help pop-up on the wooden-strip add-on.
class KXCalendarDesignSelectionInfoWidgetWoodenStrip : public KXCalendarDesignSelectionInfoWidget
{
    Q_OBJECT

public:
    KXCalendarDesignSelectionInfoWidgetWoodenStrip(QWidget* parent, const QString& headline);
};
