#pragma once

#include <QString>
#include <QVariant>

// Persisted settings. All settings classes share one INI file,
// "settings.ini" in the data folder; each class keeps its keys in its own
// group. Access is serialised by one process-wide lock (KXSettingsLock).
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

    // Writes the store to its file; while a KXSettingsBatch lives, the
    // write waits for the batch's end.
    static void syncSettings();
    // How often the store was written to its file in this process.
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
