/*
 * Keeps the facts of the installation and finds the executables of the maker's programs. The paths
 * share one text item, a JSON object keyed by program number, which the getter and the setter
 * parse anew at each call.
 */
#include "KXInstallationSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {
// The names the maker's programs are installed under.
QString programName(int programId)
{
    return programId == 2 ? QStringLiteral("vistrola") : QString();
}
}

void KXInstallationSettings::setupInstance()
{
    loadSettings();
    // Only a missing date is filled in, so the time of the first set-up survives later starts.
    if (!myDateOfInstallation.value().isValid()) {
        myDateOfInstallation.setValue(QDateTime::currentDateTime());
        saveSettings();
    }
}

void KXInstallationSettings::loadSettings()
{
    mySoftwareSource.load(*this);
    myDistributionChannel.load(*this);
    myDateOfInstallation.load(*this);
    myDateOfLastUpdate.load(*this);
    myExecutablePaths.load(*this);
}

void KXInstallationSettings::saveSettings()
{
    mySoftwareSource.save(*this);
    myDistributionChannel.save(*this);
    myDateOfInstallation.save(*this);
    myDateOfLastUpdate.save(*this);
    myExecutablePaths.save(*this);
}

QString KXInstallationSettings::executablePath(int programId) const
{
    const QJsonObject paths = QJsonDocument::fromJson(myExecutablePaths.value().toUtf8()).object();
    const QString kept = paths.value(QString::number(programId)).toString();
    // A kept path wins and is not checked for existence. Otherwise only program 2 has a name to
    // search for in PATH; other numbers give an empty string. Empty or unreadable JSON parses to
    // an empty object and so counts as no path kept.
    if (!kept.isEmpty() || programName(programId).isEmpty())
        return kept;
    return QStandardPaths::findExecutable(programName(programId));
}

void KXInstallationSettings::setExecutablePath(int programId, const QString& path)
{
    // Starts from the stored object so that the other programs' paths survive: {"1":"/a"} with
    // "/b" set for 2 becomes {"1":"/a","2":"/b"}.
    QJsonObject paths = QJsonDocument::fromJson(myExecutablePaths.value().toUtf8()).object();
    paths.insert(QString::number(programId), path);
    myExecutablePaths.setValue(QString::fromUtf8(QJsonDocument(paths).toJson(QJsonDocument::Compact)));
    myExecutablePaths.save(*this);
}
