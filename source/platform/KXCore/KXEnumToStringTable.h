#pragma once

#include <QMap>
#include <QMutex>
#include <QStringList>

// Names of an enum's values, filled once per enum by a specialisation of
// KXEnumNames<E>::fill(table). The table is built on first use under a mutex.
template <class E>
struct KXEnumNames;

template <class E>
class KXEnumToStringTable
{
public:
    static const KXEnumToStringTable& table()
    {
        static QMutex mutex;
        static KXEnumToStringTable* theTable = nullptr;
        QMutexLocker locker(&mutex);
        if (!theTable) {
            auto* filled = new KXEnumToStringTable();
            filled->fillTable();
            theTable = filled;
        }
        return *theTable;
    }

    void fillTable() { KXEnumNames<E>::fill(*this); }

    void add(qint64 value, const QString& name)
    {
        myNames.insert(value, name);
        myValues.insert(name.toLower(), value);
    }
    void setDefault(qint64 value, const QString& name)
    {
        myDefaultValue = value;
        myDefaultName = name;
    }

    qint64 defaultValue() const { return myDefaultValue; }
    QString defaultName() const { return myDefaultName; }
    bool contains(qint64 value) const { return myNames.contains(value); }
    QString name(qint64 value) const { return myNames.value(value, myDefaultName); }
    qint64 value(const QString& name) const { return myValues.value(name.trimmed().toLower(), myDefaultValue); }

    // "a, B ,c" -> flags of a|b|c; a name missing from the table counts as the default.
    qint64 decodeCSV(const QString& text) const
    {
        qint64 result = 0;
        const QStringList parts = text.split(QStringLiteral(","), Qt::SkipEmptyParts);
        for (const QString& part : parts) {
            const QString key = part.trimmed().toLower();
            if (!key.isEmpty())
                result |= myValues.value(key, myDefaultValue);
        }
        return result;
    }

    // Set bits lowest first; a bit without a name gives the default name.
    QStringList encodeAsList(qint64 value) const
    {
        QStringList result;
        if (value < 1)
            return result;
        for (int bit = 0; bit < 63; ++bit) {
            const qint64 flag = qint64(1) << bit;
            if (value & flag)
                result << myNames.value(flag, myDefaultName);
        }
        return result;
    }

    QString toLogString(qint64 value) const { return encodeAsList(value).join(QStringLiteral(", ")); }
    // The named values in ascending order.
    QList<qint64> values() const { return myNames.keys(); }

private:
    QMap<qint64, QString> myNames;
    QMap<QString, qint64> myValues;
    qint64 myDefaultValue = 0;
    QString myDefaultName;
};
