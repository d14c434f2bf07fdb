#pragma once

#include "KXCalendarDesignSelectionInfoWidget.h"

// Help pop-up on the calendarium layouts the filter offers.
class KXCalendarDesignSelectionInfoWidgetCalendarium : public KXCalendarDesignSelectionInfoWidget
{
    Q_OBJECT

public:
    KXCalendarDesignSelectionInfoWidgetCalendarium(QWidget* parent, const QString& headline);
};
