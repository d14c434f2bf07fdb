#include "KXSettings.h"

#include "KXLogger.h"

#include "KXDirectoryConfig.h"
#include "KXSettingsLock.h"

#include <QEvent>
#include <QSettings>
#include <memory>

namespace {
std::unique_ptr<QSettings>& theStore()
{
    static std::unique_ptr<QSettings> store;
    return store;
}

// The state below is guarded by KXSettingsLock.
struct KXSettingsFileState
{
    // Changes not yet in the file.
    bool changed = false;
    // Open KXSettingsBatch scopes, and whether one of them held back a write.
    int batches = 0;
    bool writeHeld = false;
    int writes = 0;
};

KXSettingsFileState& fileState()
{
    static KXSettingsFileState state;
    return state;
}

// The file is being written now: it takes every change so far.
void noteFileWritten(KXSettingsFileState& state)
{
    if (state.changed)
        ++state.writes;
    state.changed = false;
}

// QSettings writes its file by itself at the next turn of the event loop
// after a change: that write is held back during a batch and counted.
class KXSettingsAutoWrite : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return QObject::eventFilter(watched, event);
        KXSettingsLock lock;
        KXSettingsFileState& state = fileState();
        if (state.batches > 0) {
            state.writeHeld = true;
            return true;
        }
        noteFileWritten(state);
        return false;
    }
};

// Caller holds KXSettingsLock. The file is found once; reopenStore() looks
// for it again.
QSettings& store()
{
    auto& current = theStore();
    if (!current) {
        current = std::make_unique<QSettings>(KXSettings::storeFile(), QSettings::IniFormat);
        current->installEventFilter(new KXSettingsAutoWrite(current.get()));
    }
    return *current;
}

// Caller holds KXSettingsLock.
void writeFile()
{
    KXSettingsFileState& state = fileState();
    if (state.batches > 0) {
        state.writeHeld = true;
        return;
    }
    noteFileWritten(state);
    store().sync();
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
        const QString full = fullKey(key);
        // A value set again as it is leaves the file alone: some settings
        // are set at every selection, and each write of the file waits for
        // the disk (QSaveFile syncs it), on the GUI thread, behind the
        // autosave of a large product.
        if (!store().contains(full) || store().value(full) != value) {
            store().setValue(full, value);
            fileState().changed = true;
        }
        if (sync)
            writeFile();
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
    fileState().changed = true;
}

void KXSettings::syncSettings()
{
    KXSettingsLock lock;
    writeFile();
}

int KXSettings::fileWrites()
{
    KXSettingsLock lock;
    return fileState().writes;
}

void KXSettings::beginBatch()
{
    KXSettingsLock lock;
    ++fileState().batches;
}

void KXSettings::endBatch()
{
    KXSettingsLock lock;
    KXSettingsFileState& state = fileState();
    if (--state.batches > 0 || !state.writeHeld)
        return;
    state.writeHeld = false;
    writeFile();
}

QString KXSettings::storeFile()
{
    return KXDirectoryConfig::dataHome() + QStringLiteral("/settings.ini");
}

void KXSettings::clearStore()
{
    KXSettingsLock lock;
    store().clear();
    fileState().changed = true;
    writeFile();
}

void KXSettings::reopenStore()
{
    KXSettingsLock lock;
    // The store is dropped: what it holds reaches the file now, batch or not.
    KXSettingsFileState& state = fileState();
    if (theStore()) {
        noteFileWritten(state);
        theStore()->sync();
    }
    theStore().reset();
}
