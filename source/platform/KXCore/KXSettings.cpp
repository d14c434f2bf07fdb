#include "KXSettings.h"

#include "KXLogger.h"

#include "KXDirectoryConfig.h"
#include "KXSettingsLock.h"
#include "KXSettingsWriter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

#include <cstdlib>

namespace {
// The state below is guarded by KXSettingsLock. The values in memory are
// what every reader sees; the file follows them on the writer's thread.
struct KXSettingsStoreState
{
    bool loaded = false;
    QString file;
    KXSettingsWriter::Values values;
    // Changes not yet handed to the writer.
    bool changed = false;
    // A hand-over at the next turn of the event loop is on its way.
    bool handOverPosted = false;
    // Open KXSettingsBatch scopes, and whether one of them held back a write.
    int batches = 0;
    bool writeHeld = false;
    int writes = 0;
};

KXSettingsStoreState& storeState()
{
    static KXSettingsStoreState state;
    return state;
}

// Caller holds KXSettingsLock. The changes so far go to the writer.
void handOver(KXSettingsStoreState& state)
{
    if (!state.changed)
        return;
    ++state.writes;
    state.changed = false;
    KXSettingsWriter::instance()->write(state.file, state.values);
}

// Caller holds KXSettingsLock.
void writeFile()
{
    KXSettingsStoreState& state = storeState();
    if (state.batches > 0) {
        state.writeHeld = true;
        return;
    }
    handOver(state);
}

// A change not asked to be written reaches the file at the next turn of
// the event loop, unless a batch holds it back.
class KXSettingsAutoWrite : public QObject
{
public:
    static KXSettingsAutoWrite* instance()
    {
        static KXSettingsAutoWrite* autoWrite = nullptr;
        if (!autoWrite && QCoreApplication::instance()) {
            autoWrite = new KXSettingsAutoWrite;
            autoWrite->moveToThread(QCoreApplication::instance()->thread());
        }
        return autoWrite;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest)
            return QObject::event(event);
        KXSettingsLock lock;
        storeState().handOverPosted = false;
        writeFile();
        return true;
    }
};

// Caller holds KXSettingsLock.
void noteChange(KXSettingsStoreState& state)
{
    state.changed = true;
    if (state.handOverPosted)
        return;
    if (KXSettingsAutoWrite* autoWrite = KXSettingsAutoWrite::instance()) {
        state.handOverPosted = true;
        QCoreApplication::postEvent(autoWrite, new QEvent(QEvent::UpdateRequest));
    }
}

// At the application's end whatever changed reaches the file, batch or
// not, before the event loop's objects are gone.
void writeOutAtExit()
{
    KXSettings::flushSettings();
}

// Caller holds KXSettingsLock. The file is read once; reopenStore() reads
// it again.
KXSettingsStoreState& store()
{
    KXSettingsStoreState& state = storeState();
    if (state.loaded)
        return state;
    state.loaded = true;
    state.file = KXSettings::storeFile();
    state.values.clear();
    {
        const QSettings file(state.file, QSettings::IniFormat);
        for (const QString& key : file.allKeys())
            state.values.insert(key, file.value(key));
    }
    // The writer comes after the file's reader, so it outlives what the
    // reader set up, up to the process's end.
    KXSettingsWriter::instance();
    // Before the application object is gone, and at an exit without it
    // (a registered handler runs before the writer's end).
    static bool exitHooked = false;
    if (!exitHooked) {
        exitHooked = true;
        std::atexit(writeOutAtExit);
    }
    static bool applicationHooked = false;
    if (!applicationHooked && QCoreApplication::instance()) {
        applicationHooked = true;
        qAddPostRoutine(writeOutAtExit);
    }
    return state;
}

// The key and all keys below it, as a group.
void removeKey(KXSettingsWriter::Values& values, const QString& key)
{
    values.remove(key);
    const QString below = key + QLatin1Char('/');
    for (auto it = values.lowerBound(below); it != values.end() && it.key().startsWith(below);)
        it = values.erase(it);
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
    return store().values.value(fullKey(key), defaultValue);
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
        KXSettingsStoreState& state = store();
        const QString full = fullKey(key);
        // A value set again as it is leaves the file alone: some settings
        // are set at every selection.
        const auto found = state.values.constFind(full);
        if (found == state.values.constEnd() || found.value() != value) {
            state.values.insert(full, value);
            noteChange(state);
        }
        if (sync)
            writeFile();
    }
    KXLogger::instance()->noteOptionChange(fullKey(key));
}

bool KXSettings::doesEntryExist(const QString& key) const
{
    KXSettingsLock lock;
    return store().values.contains(fullKey(key));
}

void KXSettings::deleteEntry(const QString& key)
{
    KXSettingsLock lock;
    KXSettingsStoreState& state = store();
    removeKey(state.values, fullKey(key));
    noteChange(state);
}

void KXSettings::syncSettings()
{
    KXSettingsLock lock;
    store();
    writeFile();
}

void KXSettings::flushSettings()
{
    {
        KXSettingsLock lock;
        KXSettingsStoreState& state = storeState();
        if (state.loaded)
            handOver(state);
    }
    // Other threads read and set values meanwhile.
    KXSettingsWriter::instance()->flush();
}

int KXSettings::fileWrites()
{
    KXSettingsLock lock;
    return storeState().writes;
}

void KXSettings::beginBatch()
{
    KXSettingsLock lock;
    ++storeState().batches;
}

void KXSettings::endBatch()
{
    KXSettingsLock lock;
    KXSettingsStoreState& state = storeState();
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
    KXSettingsStoreState& state = store();
    state.values.clear();
    noteChange(state);
    writeFile();
}

void KXSettings::reopenStore()
{
    KXSettingsLock lock;
    // The store is dropped: what it holds reaches the file now, batch or not.
    flushSettings();
    storeState().loaded = false;
}
