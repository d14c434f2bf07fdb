/*
 * Holds a setting in memory between load() and save(); changes made in between reach the settings
 * object with save(). T has to be a type QVariant can carry.
 */
#pragma once

#include "KXSettings.h"

// One persisted setting of a settings class: key, default and current value.
template <class T>
class KXConfigItem
{
public:
    KXConfigItem(const QString& key, const T& defaultValue)
        : myKey(key), myDefault(defaultValue), myValue(defaultValue) {}

    const T& value() const { return myValue; }
    void setValue(const T& value) { myValue = value; }
    const QString& key() const { return myKey; }
    const T& defaultValue() const { return myDefault; }
    // The stored entry stays as it is until save() is called.
    void reset() { myValue = myDefault; }

    void load(const KXSettings& settings)
    {
        const QVariant stored = settings.value(myKey);
        // A missing or unconvertible entry replaces the current value with the default.
        // canConvert() looks at the types, not the content: a stored text "abc" passes for int and
        // reads as 0.
        myValue = (stored.isValid() && stored.canConvert<T>()) ? stored.value<T>() : myDefault;
    }
    void save(KXSettings& settings) const { settings.writeEntry(myKey, QVariant::fromValue(myValue)); }

private:
    QString myKey;
    T myDefault;
    T myValue;
};
