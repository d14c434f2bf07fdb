#pragma once

#include "KXCalendariumHolidayConfig.h"
#include "KXProductPropertiesDialogAbstract.h"

#include <QDate>

class QCheckBox;
class QDateEdit;

// Base of the calendar and agenda properties: besides the article the
// month the calendar starts with, and whether the content of the pages
// moves along with the months when the start changes.
class KXProductPropertiesDialogCalendarAbstract : public KXProductPropertiesDialogAbstract
{
    Q_OBJECT

public:
    KXProductPropertiesDialogCalendarAbstract(const KXArticle& article, const KXCalendariumContentConfig& content,
                                              const KXModelAddOnStatistic& statistic, QWidget* parent,
                                              const QString& objectName);

    // The first day of the chosen start month.
    QDate startDate() const;
    void setStartDate(const QDate& date);
    bool stickPageContent() const;
    void setStickPageContent(bool stick);
    KXCalendariumContentConfig contentConfig() const { return myContent; }

private:
    KXCalendariumContentConfig myContent;
    QDateEdit* myStart = nullptr;
    QCheckBox* myStick = nullptr;
};
