#pragma once

#include "KXCalendarDesignSelectionInfoWidget.h"

// Help pop-up on holidays, personal entries and the start date.
class KXCalendarDesignSelectionInfoWidgetStartDate : public KXCalendarDesignSelectionInfoWidget
{
    Q_OBJECT

public:
    KXCalendarDesignSelectionInfoWidgetStartDate(QWidget* parent, const QString& headline);
};
