#pragma once

#include "KXSingleton.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Finds the template files of the bundled data ("templates" folder), has
// the template registry read them, and tells when they were (re)loaded.
// It keeps watching the folder: templates that land there while the
// program runs (or change) are read again, once a burst of file changes
// has settled (RELOAD_DELAY_MS).
class KXTemplateRegistryWatcher : public QObject, public KXSingleton<KXTemplateRegistryWatcher>
{
    Q_OBJECT
    friend class KXSingleton<KXTemplateRegistryWatcher>;

public:
    static const int RELOAD_DELAY_MS = 200;

    // The folder given (tests), else the bundled one.
    void initTemplateRegistry(const QString& folder = QString());
    bool isInitialized() const { return myInitialized; }
    QString folder() const { return myFolder; }
    QStringList templateFiles() const { return myFiles; }

signals:
    void templatesReloaded();

private:
    KXTemplateRegistryWatcher();
    void watch();

    QFileSystemWatcher myWatcher;
    QTimer myReloadTimer;
    QString myFolder;
    QStringList myFiles;
    bool myInitialized = false;
};
