/*
 * Writes a calendar's own entries as child elements of the product and reads them back. When
 * reading finds no usable entry, the settings are searched under the project's id for lines in the
 * earlier format. The calendar's list is replaced in either case, even by an empty one.
 */
#include "KXCalendarOwnEntriesFile.h"

#include "KXModelCalendar.h"
#include "KXSettings.h"

#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

namespace {
const QString ENTRY = QStringLiteral("ownentry");
const QString DATE = QStringLiteral("date");
// Where earlier versions kept the entries: one line "yyyy-MM-dd<tab>text" each.
const QString EARLIER_GROUP = QStringLiteral("CalendarEvents");

QList<KXModelCalendar::OwnEntry> earlierEntries(const QString& projectId)
{
    QList<KXModelCalendar::OwnEntry> entries;
    if (projectId.isEmpty())
        return entries;
    for (const QString& line : KXSettings(EARLIER_GROUP).value(projectId).toStringList()) {
        // In "2020-05-01<tab>Fest" the tab is at 10: the ten characters before it are the date,
        // the text starts at 11. Without a tab the position is -1, and the line is skipped below.
        const int tab = line.indexOf(QLatin1Char('\t'));
        const QDate date = QDate::fromString(line.left(tab), Qt::ISODate);
        if (tab > 0 && date.isValid())
            entries << KXModelCalendar::OwnEntry(date, line.mid(tab + 1));
    }
    return entries;
}
}

// Elements are only appended, so the product must not hold entries yet, or they would be there
// twice.
void KXCalendarOwnEntriesFile::write(const KXModelCalendar& calendar, QDomElement& product)
{
    QDomDocument document = product.ownerDocument();
    for (const KXModelCalendar::OwnEntry& entry : calendar.ownEntries()) {
        QDomElement element = document.createElement(ENTRY);
        element.setAttribute(DATE, entry.first.toString(Qt::ISODate));
        element.appendChild(document.createTextNode(entry.second));
        product.appendChild(element);
    }
}

void KXCalendarOwnEntriesFile::read(KXModelCalendar* calendar, const QDomElement& product)
{
    if (!calendar)
        return;
    QList<KXModelCalendar::OwnEntry> entries;
    for (QDomElement element = product.firstChildElement(ENTRY); !element.isNull();
         element = element.nextSiblingElement(ENTRY)) {
        const QDate date = QDate::fromString(element.attribute(DATE), Qt::ISODate);
        // Trimming only serves the test for blank text; the entry keeps its spaces.
        if (date.isValid() && !element.text().trimmed().isEmpty())
            entries << KXModelCalendar::OwnEntry(date, element.text());
    }
    if (entries.isEmpty())
        entries = earlierEntries(calendar->projectId());
    calendar->setOwnEntries(entries);
}
