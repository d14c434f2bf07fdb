#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QStringList>

// Finds the template files of the bundled data ("templates" folder), has
// the template registry read them, and tells when they were (re)loaded.
class KXTemplateRegistryWatcher : public QObject, public KXSingleton<KXTemplateRegistryWatcher>
{
    Q_OBJECT
    friend class KXSingleton<KXTemplateRegistryWatcher>;

public:
    // The folder given (tests), else the bundled one.
    void initTemplateRegistry(const QString& folder = QString());
    bool isInitialized() const { return myInitialized; }
    QStringList templateFiles() const { return myFiles; }

signals:
    void templatesReloaded();

private:
    KXTemplateRegistryWatcher() = default;
    QStringList myFiles;
    bool myInitialized = false;
};
