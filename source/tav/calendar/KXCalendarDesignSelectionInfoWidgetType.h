#pragma once

#include "KXCalendarDesignSelectionInfoWidget.h"

// Help pop-up comparing design calendars with freely designable ones.
class KXCalendarDesignSelectionInfoWidgetType : public KXCalendarDesignSelectionInfoWidget
{
    Q_OBJECT

public:
    KXCalendarDesignSelectionInfoWidgetType(QWidget* parent, const QString& headline);

private:
    QWidget* createChangingList(QWidget* parent, const QString& title, const QStringList& items);
};
