#pragma once

#include <QColor>
#include <QDomElement>
#include <QStringList>

// One colour of the calendar colour filter, read from an entry of
// colors.xml: its name, its colour ("rgb", invalid when missing or
// unreadable), whether it is always offered, and the names it matches:
// its own first, then its synonyms.
class KXCalendarColorInfo
{
public:
    KXCalendarColorInfo() = default;
    explicit KXCalendarColorInfo(const QDomElement& element);
    virtual ~KXCalendarColorInfo() = default;
    KXCalendarColorInfo(const KXCalendarColorInfo&) = default;
    KXCalendarColorInfo& operator=(const KXCalendarColorInfo&) = default;

    QString name() const { return myName; }
    QColor color() const { return myColor; }
    bool isMandatory() const { return myMandatory; }
    QStringList synonyms() const { return mySynonyms; }

private:
    QString myName;
    QColor myColor;
    bool myMandatory = false;
    QStringList mySynonyms;
};
