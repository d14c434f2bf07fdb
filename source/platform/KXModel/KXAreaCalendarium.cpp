/*
 * Holds the month, kind and appearance of a calendar grid, tells what it can show, and saves and
 * restores it. The appearance setters pass their value through withOwnType(), which derives its
 * type from myType. Content configuration, life span and own entries come from the KXModelCalendar
 * that model() leads to, so these methods have a fallback for an area outside a calendar.
 * writeContent() and readContent() are counterparts and must agree on element and attribute names.
 */
#include "KXAreaCalendarium.h"

#include "KXModelCalendar.h"

#include <QAction>
#include <QApplication>
#include <QDomDocument>
#include <QInputDialog>
#include <QMenu>
#include <QPointer>

void KXAreaCalendarium::setMonth(const QDate& month)
{
    // A day is brought to the first of its month, 17 May 2024 to 1 May 2024, so the days of one
    // month count as the same value. An invalid date clears the month, after which hasContent() is
    // false.
    const QDate first = month.isValid() ? QDate(month.year(), month.month(), 1) : QDate();
    changeMember(&KXAreaCalendarium::myMonth, first);
}

void KXAreaCalendarium::setCalendariumType(int type)
{
    // The kind changes first because withOwnType() reads myType.
    changeMember(&KXAreaCalendarium::myType, type);
    myAppearance = withOwnType(myAppearance);
}

void KXAreaCalendarium::setAppearance(const KXCalendariumAppearance& appearance)
{
    changeMember(&KXAreaCalendarium::myAppearance, withOwnType(appearance));
}

void KXAreaCalendarium::applyAppearance(const KXCalendariumAppearance& appearance)
{
    const KXCalendariumAppearance typed = withOwnType(appearance);
    // The comparison follows the type adjustment, so an appearance that differs only in its type
    // causes no announcement.
    if (myAppearance == typed)
        return;
    myAppearance = typed;
    announceChange();
}

KXCalendariumAppearance KXAreaCalendarium::withOwnType(KXCalendariumAppearance appearance) const
{
    // Only 2 selects the month line; any other number is treated as a month grid with column
    // headers.
    appearance.setType(myType == 2 ? KXCalendariumAppearanceMonthLine
                                   : KXCalendariumAppearanceMonthGrid | KXCalendariumAppearanceColumnHeaders);
    return appearance;
}

int KXAreaCalendarium::displayAbilities() const
{
    if (myType == 2)
        return KXCalendariumAbilityHolidays;
    return KXCalendariumAbilityHolidays | KXCalendariumAbilityPersonalEntries | KXCalendariumAbilityCalendarWeeks;
}

KXCalendariumContentConfig KXAreaCalendarium::contentConfig() const
{
    // The cast gives null without a model as well as for a model that isn't a calendar.
    if (const auto* calendar = qobject_cast<const KXModelCalendar*>(model()))
        return calendar->effectiveContentConfig();
    return KXCalendariumContentConfig();
}

KXDateRange KXAreaCalendarium::lifeSpanOfCalendar() const
{
    if (const auto* calendar = qobject_cast<const KXModelCalendar*>(model()))
        return calendar->lifeSpan();
    return KXDateRange();
}

QMenu* KXAreaCalendarium::customEntryMenuForDate(const QDate& date)
{
    // Own entries belong to a calendar and are saved with its project.
    QPointer<KXModelCalendar> calendar = qobject_cast<KXModelCalendar*>(model());
    if (!date.isValid() || !calendar || calendar->projectId().isEmpty())
        return nullptr;
    const QString day = date.toString(QStringLiteral("dd.MM.yyyy"));
    auto* menu = new QMenu(tr("Eigene Einträge am %1").arg(day));
    for (const KXModelCalendar::OwnEntry& entry : calendar->ownEntries()) {
        if (entry.first != date)
            continue;
        QAction* remove = menu->addAction(tr("Eintrag „%1“ am %2 entfernen").arg(entry.second, day));
        // The lambda holds its own copy of the entry and of the guarded calendar pointer, since it
        // runs after this method has returned. With the menu as context the connection ends when
        // the menu is deleted.
        connect(remove, &QAction::triggered, menu, [calendar, entry] {
            if (!calendar)
                return;
            // The entries are read again at the click, as they may have changed since the menu was
            // built. removeOne() takes out a single equal entry and returns false if there is
            // none, in which case nothing is changed.
            QList<KXModelCalendar::OwnEntry> entries = calendar->ownEntries();
            if (entries.removeOne(entry))
                calendar->changeOwnEntries(entries);
        });
    }
    QAction* add = menu->addAction(tr("Eigenen Eintrag am %1 hinzufügen …").arg(day));
    connect(add, &QAction::triggered, menu, [calendar, date, day] {
        // A cancelled question gives an empty text, and trimming empties one of blanks only;
        // neither adds an entry.
        const QString text = QInputDialog::getText(QApplication::activeWindow(), tr("Eigener Eintrag"),
                                                   tr("Eintrag am %1:").arg(day))
                                 .trimmed();
        // The calendar may have been closed while the question was open.
        if (text.isEmpty() || !calendar)
            return;
        calendar->changeOwnEntries(calendar->ownEntries() << KXModelCalendar::OwnEntry(date, text));
        // An entry the user adds is meant to be seen.
        calendar->setShowEventsEnabled();
    });
    return menu;
}

void KXAreaCalendarium::writeContent(QDomElement& area, const KXAreaFileContext&) const
{
    QDomDocument document = area.ownerDocument();
    QDomElement element = document.createElement(QStringLiteral("calendarium"));
    element.setAttribute(QStringLiteral("type"), myType);
    // May 2024 is written as 2024-05; reading it back fills in day 1, which matches setMonth().
    if (myMonth.isValid())
        element.setAttribute(QStringLiteral("month"), myMonth.toString(QStringLiteral("yyyy-MM")));
    if (!myAppearance.colorSchema().isEmpty())
        element.setAttribute(QStringLiteral("schema"), myAppearance.colorSchema());
    if (!myAppearance.fontSettings().isEmpty())
        element.setAttribute(QStringLiteral("font"), myAppearance.fontSettings());
    if (myAppearance.showsCalendarWeek())
        element.setAttribute(QStringLiteral("weeks"), 1);
    if (myAppearance.textColor().isValid())
        element.setAttribute(QStringLiteral("color"), myAppearance.textColor().name());
    if (myAppearance.backgroundColor().isValid())
        element.setAttribute(QStringLiteral("background"), myAppearance.backgroundColor().name());
    for (const QString& header : myAppearance.columnHeadersList()) {
        QDomElement headerElement = document.createElement(QStringLiteral("header"));
        headerElement.appendChild(document.createTextNode(header));
        element.appendChild(headerElement);
    }
    area.appendChild(element);
}

void KXAreaCalendarium::readContent(const QDomElement& area, const KXAreaFileContext&)
{
    // Earlier files kept nothing of a calendar grid: it keeps its defaults.
    const QDomElement element = area.firstChildElement(QStringLiteral("calendarium"));
    if (element.isNull())
        return;
    // A missing kind becomes 1, the month grid.
    setCalendariumType(element.attribute(QStringLiteral("type"), QStringLiteral("1")).toInt());
    setMonth(QDate::fromString(element.attribute(QStringLiteral("month")), QStringLiteral("yyyy-MM")));
    // Reading starts from a fresh appearance, so what the file leaves out falls back to its
    // default instead of keeping the area's earlier value.
    KXCalendariumAppearance appearance;
    appearance.setColorSchema(element.attribute(QStringLiteral("schema")));
    appearance.setFontSettings(element.attribute(QStringLiteral("font")));
    appearance.setOverrideShowCalendarWeek(element.attribute(QStringLiteral("weeks")) == QLatin1String("1"));
    if (element.hasAttribute(QStringLiteral("color")))
        appearance.setTextColor(QColor(element.attribute(QStringLiteral("color"))));
    if (element.hasAttribute(QStringLiteral("background")))
        appearance.setBackgroundColor(QColor(element.attribute(QStringLiteral("background"))));
    QStringList headers;
    for (QDomElement header = element.firstChildElement(QStringLiteral("header")); !header.isNull();
         header = header.nextSiblingElement(QStringLiteral("header")))
        headers << header.text();
    appearance.setColumnHeadersList(headers);
    setAppearance(appearance);
}
