#pragma once

#include "KXCalendarDesignSelectionInfoWidget.h"

// Help pop-up on the colour choice; it keeps no name, its usage line names it.
class KXCalendarDesignSelectionInfoWidgetColor : public KXCalendarDesignSelectionInfoWidget
{
    Q_OBJECT

public:
    KXCalendarDesignSelectionInfoWidgetColor(QWidget* parent, const QString& headline);
};
