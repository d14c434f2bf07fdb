#pragma once

#include <QMetaType>
#include <QString>

// A colour scheme of calendariums by name, and whether it colours school
// holidays like Saturdays and holidays like Sundays. Kept in the
// appearance as one text (toString) so that older files, which hold the
// name alone, still read.
class KXCalendariumColorSchema
{
public:
    KXCalendariumColorSchema() = default;
    explicit KXCalendariumColorSchema(const QString& name, bool vacationsLikeSaturdays = false,
                                      bool holidaysLikeSundays = true)
        : myName(name), myVacationsLikeSaturdays(vacationsLikeSaturdays), myHolidaysLikeSundays(holidaysLikeSundays)
    {
    }

    bool isValid() const { return !myName.isEmpty(); }
    QString name() const { return myName; }
    // A scheme the user saved (the registry says so); not part of its
    // text or its equality.
    bool isUserSchema() const { return myUserSchema; }
    void setUserSchema(bool user) { myUserSchema = user; }
    bool vacationsLikeSaturdays() const { return myVacationsLikeSaturdays; }
    void setVacationsLikeSaturdays(bool on) { myVacationsLikeSaturdays = on; }
    bool holidaysLikeSundays() const { return myHolidaysLikeSundays; }
    void setHolidaysLikeSundays(bool on) { myHolidaysLikeSundays = on; }

    QString toString() const
    {
        if (!isValid())
            return QString();
        return QStringLiteral("%1|%2%3").arg(myName).arg(myVacationsLikeSaturdays ? 1 : 0).arg(myHolidaysLikeSundays ? 1 : 0);
    }
    static KXCalendariumColorSchema fromString(const QString& text)
    {
        const int bar = text.lastIndexOf(QLatin1Char('|'));
        if (bar < 0 || text.size() - bar != 3)
            return KXCalendariumColorSchema(text);
        return KXCalendariumColorSchema(text.left(bar), text.at(bar + 1) == QLatin1Char('1'),
                                        text.at(bar + 2) == QLatin1Char('1'));
    }

    bool operator==(const KXCalendariumColorSchema& other) const
    {
        return myName == other.myName && myVacationsLikeSaturdays == other.myVacationsLikeSaturdays &&
               myHolidaysLikeSundays == other.myHolidaysLikeSundays;
    }
    bool operator!=(const KXCalendariumColorSchema& other) const { return !(*this == other); }

private:
    QString myName;
    bool myVacationsLikeSaturdays = false;
    bool myHolidaysLikeSundays = true;
    bool myUserSchema = false;
};

Q_DECLARE_METATYPE(KXCalendariumColorSchema)
