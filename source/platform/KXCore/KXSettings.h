#pragma once

#include <QString>
#include <QVariant>

// Persisted settings. All settings classes share one INI file,
// "settings.ini" in the data folder; each class keeps its keys in its own
// group. The values live in memory, read from the file once: a value set
// is seen by every reader at once, and the file follows on a thread of its
// own (KXSettingsWriter), so no caller waits for the disk. Access is
// serialised by one process-wide lock (KXSettingsLock).
class KXSettings
{
public:
    explicit KXSettings(const QString& group);
    virtual ~KXSettings();

    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    int readNumEntry(const QString& key, int defaultValue = 0, bool global = true) const;
    void writeEntry(const QString& key, const QVariant& value, bool sync = false);
    bool doesEntryExist(const QString& key) const;
    void deleteEntry(const QString& key);
    QString group() const { return myGroup; }

    // Reads the persisted values into the object / writes them back.
    virtual void loadSettings() {}
    virtual void saveSettings() {}

    // Hands the store's changes to the file's writer and returns at once;
    // while a KXSettingsBatch lives, the hand-over waits for the batch's end.
    static void syncSettings();
    // Hands every change to the writer, batch or not, and waits until the
    // file holds it: at the program's end, and before the store is dropped.
    static void flushSettings();
    // How often changes of the store were handed to its file in this
    // process (writes that came while one ran are joined into one).
    static int fileWrites();
    static QString storeFile();
    // Removes every key of every group.
    static void clearStore();
    // Drops the open store so that the next access opens storeFile() anew
    // (after the data folder changed).
    static void reopenStore();

    // A numbered start-up correction of this group's stored values; most
    // groups have nothing to correct.
    virtual void applyStartupRuleInternal(int rule) { Q_UNUSED(rule) }

private:
    friend class KXSettingsBatch;
    static void beginBatch();
    static void endBatch();

    QString fullKey(const QString& key) const;
    QString myGroup;
};
