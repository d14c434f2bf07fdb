#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// The user's own calendar entries of a product, as the model and its
// canvas change them. They are kept by the calendar library, which lies
// above the model: the library hands its store over when it is loaded, the
// way it hands over what the calendariums draw. Without a store a product
// has no entries and takes none.
class KXCalendarDayEntries
{
public:
    struct Store
    {
        // The texts of one day, in the order they were entered.
        std::function<QStringList(const QString& projectId, const QDate& day)> textsOf;
        std::function<bool(const QString& projectId, const QDate& day, const QString& text)> add;
        // Takes out the first entry of the day with that text.
        std::function<bool(const QString& projectId, const QDate& day, const QString& text)> remove;
        // Asks the user for the text of a new entry of the day; empty when
        // the user gives none.
        std::function<QString(const QDate& day)> askText;
    };

    static void setStore(const Store& store);
    static Store store();
    static QStringList textsOf(const QString& projectId, const QDate& day);
    // false without a store, a project id, a valid day or a text.
    static bool add(const QString& projectId, const QDate& day, const QString& text);
    static bool remove(const QString& projectId, const QDate& day, const QString& text);
    static QString askText(const QDate& day);
};
