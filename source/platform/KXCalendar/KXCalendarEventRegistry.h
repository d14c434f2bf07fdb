#pragma once

#include "KXSingleton.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

// The user's own calendar entries (a date and a text) of the product the
// editor edits. The product keeps them (in its project file) and records
// their changes; the lists show and change them through here.
class KXCalendarEventRegistry : public QObject, public KXSingleton<KXCalendarEventRegistry>
{
    Q_OBJECT
    friend class KXSingleton<KXCalendarEventRegistry>;

public:
    using Event = QPair<QDate, QString>;
    using Read = std::function<QList<Event>()>;
    using Write = std::function<void(const QList<Event>&)>;

    QString activeModelId() const { return myActiveModelId; }
    bool hasActiveProduct() const { return bool(myRead) && bool(myWrite); }
    // The product by its project id, how its entries are read and how a
    // changed list is given back to it. The product announces every change
    // of its entries, an undone one too, through notifyEventsChanged().
    void setActiveProduct(const QString& id, const Read& read, const Write& write);
    void clearActiveProduct();
    // The active product's entries by date; none without an active product.
    QList<Event> events() const;
    // false (nothing changed) without an active product, an invalid date or
    // an empty text.
    bool addEvent(const QDate& date, const QString& text);
    bool removeEvent(int index);
    void notifyEventsChanged() { emit eventsChanged(); }

signals:
    void eventsChanged();

private:
    KXCalendarEventRegistry() = default;

    QString myActiveModelId;
    Read myRead;
    Write myWrite;
};
