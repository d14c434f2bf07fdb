#pragma once

#include "KXArticleList.h"
#include "KXProductPropertiesDialogCalendarAbstract.h"

class QCheckBox;

// Properties of a calendar: article (among the convertible ones; an empty
// list offers every calendar), start month, holidays as far as the
// calendar's grids can show them, and the wooden strip of the article.
class KXProductPropertiesDialogCalendar : public KXProductPropertiesDialogCalendarAbstract
{
    Q_OBJECT

public:
    KXProductPropertiesDialogCalendar(const KXArticle& article, const KXCalendariumContentConfig& content,
                                      const KXModelAddOnStatistic& statistic, int displayAbilities, QWidget* parent,
                                      const KXArticleList& convertible);

    KXCalendariumHolidayConfig holidayConfig() const;
    void setHolidaysShown(bool shown);
    // The wooden strip of the chosen article when it is wanted.
    KXArticleList addOns() const;
    void setStripWanted(bool wanted);

protected:
    KXArticleList offeredArticles() const override;
    void articleChanged() override;

private:
    KXArticle stripOf(const KXArticle& article) const;

    KXArticleList myConvertible;
    QCheckBox* myHolidays = nullptr;
    QCheckBox* myStrip = nullptr;
};
