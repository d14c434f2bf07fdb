#pragma once

#include "KXConfigItem.h"
#include "KXSingleton.h"

#include <QDateTime>

// Facts of the installation that survive a reset of all settings: the
// program's path, its installation date and where it came from.
class KXInstallationSettings : public KXSettings, public KXSingleton<KXInstallationSettings>
{
    friend class KXSingleton<KXInstallationSettings>;

public:
    QString softwareSource() const { return mySoftwareSource.value(); }
    QString distributionChannel() const { return myDistributionChannel.value(); }
    QDateTime dateOfInstallation() const { return myDateOfInstallation.value(); }
    QDateTime dateOfLastUpdate() const { return myDateOfLastUpdate.value(); }
    // The program of the id as the installation knows it; without a kept
    // path, the program of its name on the PATH (the slideshow program,
    // id 2, is "vistrola"); empty when it is not installed.
    QString executablePath(int programId) const;
    void setExecutablePath(int programId, const QString& path);

    void loadSettings() override;
    void saveSettings() override;

protected:
    void setupInstance() override;

private:
    KXInstallationSettings() : KXSettings(QStringLiteral("Installation")) {}

    KXConfigItem<QString> mySoftwareSource{QStringLiteral("softwareSource"), QStringLiteral("local")};
    KXConfigItem<QString> myDistributionChannel{QStringLiteral("distributionChannel"), QStringLiteral("default")};
    KXConfigItem<QDateTime> myDateOfInstallation{QStringLiteral("dateOfInstallation"), QDateTime()};
    KXConfigItem<QDateTime> myDateOfLastUpdate{QStringLiteral("dateOfLastUpdate"), QDateTime()};
    KXConfigItem<QString> myExecutablePaths{QStringLiteral("executablePaths"), QString()};
};
