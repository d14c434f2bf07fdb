#pragma once

#include <QCoreApplication>
#include <QDate>

// When an order leaves the lab, as the order server's calculation gives it
// for one express choice: a day, or a window of days.
class KXAPMShippingDate
{
    Q_DECLARE_TR_FUNCTIONS(KXAPMShippingDate)

public:
    KXAPMShippingDate() = default;
    explicit KXAPMShippingDate(const QDate& minDate, const QDate& maxDate = QDate())
        : myMinDate(minDate), myMaxDate(maxDate.isValid() ? maxDate : minDate)
    {
    }

    QDate minDate() const { return myMinDate; }
    QDate maxDate() const { return myMaxDate; }
    bool isValid() const { return myMinDate.isValid(); }
    // "Versand am Fr., 18.12.2026" or a window; without a date, that the
    // date follows with the order check. Rich text when asked.
    QString createShippingDateHint(bool richText) const;

private:
    QDate myMinDate;
    QDate myMaxDate;
};
