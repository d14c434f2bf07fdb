#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// The font family of a calendarium's dates.
using KXCalendariumFontSettings = QString;

// Kinds of calendarium look, one bit each: how the month is laid out and
// whether the grid has a header above each column (the weekday names).
enum KXCalendariumAppearanceType {
    KXCalendariumAppearanceMonthGrid = 1,
    KXCalendariumAppearanceMonthLine = 2,
    KXCalendariumAppearanceColumnHeaders = 8
};

// How a calendar grid looks: its colour scheme (by name), the font family
// of its dates, the headers of its columns (weekday names) and whether it
// shows calendar weeks. The grid of a design calendar's design also brings
// the design's colours: the colour of its writing and of its ground
// (invalid where the scheme decides). Kept with the model's small values, since the
// model stores it and the calendar library edits it.
class KXCalendariumAppearance
{
public:
    KXCalendariumAppearance() = default;

    // KXCalendariumAppearanceType bits; follows the calendarium's kind.
    int type() const { return myType; }
    void setType(int type) { myType = type; }
    bool hasColumnHeaders() const { return (myType & KXCalendariumAppearanceColumnHeaders) != 0; }

    QString colorSchema() const { return myColorSchema; }
    void setColorSchema(const QString& schema) { myColorSchema = schema; }
    QString fontSettings() const { return myFontFamily; }
    void setFontSettings(const QString& family) { myFontFamily = family; }
    QStringList columnHeadersList() const { return myColumnHeaders; }
    void setColumnHeadersList(const QStringList& headers) { myColumnHeaders = headers; }
    bool showsCalendarWeek() const { return myShowCalendarWeek; }
    void setOverrideShowCalendarWeek(bool show) { myShowCalendarWeek = show; }
    QColor textColor() const { return myTextColor; }
    void setTextColor(const QColor& color) { myTextColor = color; }
    QColor backgroundColor() const { return myBackgroundColor; }
    void setBackgroundColor(const QColor& color) { myBackgroundColor = color; }

    bool operator==(const KXCalendariumAppearance& other) const
    {
        return myType == other.myType && myColorSchema == other.myColorSchema && myFontFamily == other.myFontFamily &&
               myColumnHeaders == other.myColumnHeaders && myShowCalendarWeek == other.myShowCalendarWeek &&
               myTextColor == other.myTextColor && myBackgroundColor == other.myBackgroundColor;
    }
    bool operator!=(const KXCalendariumAppearance& other) const { return !(*this == other); }

private:
    int myType = KXCalendariumAppearanceMonthGrid | KXCalendariumAppearanceColumnHeaders;
    QString myColorSchema;
    QString myFontFamily;
    QStringList myColumnHeaders;
    bool myShowCalendarWeek = false;
    QColor myTextColor;
    QColor myBackgroundColor;
};
