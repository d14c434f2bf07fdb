#include "KXSettings.h"

#include "KXLogger.h"

#include "KXDirectoryConfig.h"
#include "KXSettingsLock.h"

#include <QSettings>
#include <memory>

namespace {
std::unique_ptr<QSettings>& theStore()
{
    static std::unique_ptr<QSettings> store;
    return store;
}

// Caller holds KXSettingsLock. The file is found once; reopenStore() looks
// for it again.
QSettings& store()
{
    auto& current = theStore();
    if (!current)
        current = std::make_unique<QSettings>(KXSettings::storeFile(), QSettings::IniFormat);
    return *current;
}
}

KXSettings::KXSettings(const QString& group) : myGroup(group) {}
KXSettings::~KXSettings() = default;

QString KXSettings::fullKey(const QString& key) const
{
    return myGroup.isEmpty() ? key : myGroup + QLatin1Char('/') + key;
}

QVariant KXSettings::value(const QString& key, const QVariant& defaultValue) const
{
    KXSettingsLock lock;
    return store().value(fullKey(key), defaultValue);
}

int KXSettings::readNumEntry(const QString& key, int defaultValue, bool) const
{
    bool ok = false;
    const int number = value(key, defaultValue).toInt(&ok);
    return ok ? number : defaultValue;
}

void KXSettings::writeEntry(const QString& key, const QVariant& value, bool sync)
{
    {
        KXSettingsLock lock;
        store().setValue(fullKey(key), value);
        if (sync)
            store().sync();
    }
    KXLogger::instance()->noteOptionChange(fullKey(key));
}

bool KXSettings::doesEntryExist(const QString& key) const
{
    KXSettingsLock lock;
    return store().contains(fullKey(key));
}

void KXSettings::deleteEntry(const QString& key)
{
    KXSettingsLock lock;
    store().remove(fullKey(key));
}

void KXSettings::syncSettings()
{
    KXSettingsLock lock;
    store().sync();
}

QString KXSettings::storeFile()
{
    return KXDirectoryConfig::dataHome() + QStringLiteral("/settings.ini");
}

void KXSettings::clearStore()
{
    KXSettingsLock lock;
    store().clear();
    store().sync();
}

void KXSettings::reopenStore()
{
    KXSettingsLock lock;
    if (theStore())
        theStore()->sync();
    theStore().reset();
}
