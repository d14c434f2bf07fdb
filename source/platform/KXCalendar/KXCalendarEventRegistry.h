#pragma once

#include "KXSingleton.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

// The user's own calendar entries (a date and a text), kept per product in
// the settings under the product's id. The editor names the product it
// edits as the active one; the lists show and change that one's entries.
class KXCalendarEventRegistry : public QObject, public KXSingleton<KXCalendarEventRegistry>
{
    Q_OBJECT
    friend class KXSingleton<KXCalendarEventRegistry>;

public:
    using Event = QPair<QDate, QString>;

    QString activeModelId() const { return myActiveModelId; }
    void setActiveModelId(const QString& id);
    // The active product's entries by date; none without an active product.
    QList<Event> events() const;
    // The entries of any product by its project id, as its calendariums draw them.
    static QList<Event> eventsOf(const QString& projectId);
    // false (nothing stored) without an active product, an invalid date or
    // an empty text.
    bool addEvent(const QDate& date, const QString& text);
    bool removeEvent(int index);
    // The same for any product by its project id (the canvas's menu of a
    // day works on the product it shows); removing takes the first entry
    // of the day with that text.
    bool addEventTo(const QString& projectId, const QDate& date, const QString& text);
    bool removeEventOf(const QString& projectId, const QDate& date, const QString& text);

signals:
    void eventsChanged();

private:
    KXCalendarEventRegistry() = default;
    void store(const QString& projectId, const QList<Event>& events);

    QString myActiveModelId;
};
