/*
 * Keeps the importer's remembered choices as config items, each with a storage key and a default,
 * and moves them to and from the settings store as one set. The constructor builds the items with
 * their defaults and then loads; later, a setter goes through change(), which updates its one item
 * and calls saveSettings(). Loading and saving name the items one by one, so a new item has to be
 * added to both.
 */
#include "KXImporterSettings.h"

#include "KXSettingsLock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const double DEFAULT_THRESHOLD = 5.75;

QString picturesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}
}

KXImporterSettings::KXImporterSettings()
    : KXSettings(QStringLiteral("Importer")),
      myShowDoublettes(QStringLiteral("showDoublettes"), false),
      myApplyClustering(QStringLiteral("applyClustering"), true),
      myApplyRating(QStringLiteral("applyRating"), true),
      myClusteringThreshold(QStringLiteral("clusteringThreshold"), DEFAULT_THRESHOLD),
      myDefaultSourceUrl(QStringLiteral("defaultSourceUrl"), QUrl::fromLocalFile(picturesFolder())),
      myDefaultTargetDir(QStringLiteral("defaultTargetDir"), picturesFolder()),
      myLastExecutedVersion(QStringLiteral("lastExecutedVersionAsInt"), 0)
{
    // Comes after the items exist, since load() works on them. In a constructor the virtual call
    // reaches this class's version, not an override further down.
    loadSettings();
}

QDir KXImporterSettings::defaultSaveTargetDirWithAppBaseName() const
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // A name with several dots is cut at the first: "importer.bin.x" gives "importer".
    const QString base = program.section(QLatin1Char('.'), 0, 0);
    return QDir(QDir::homePath() + QStringLiteral("/Pictures") + QLatin1Char('/') + base);
}

void KXImporterSettings::loadSettings()
{
    KXSettingsLock lock;
    myShowDoublettes.load(*this);
    myApplyClustering.load(*this);
    myClusteringThreshold.load(*this);
    myApplyRating.load(*this);
    myDefaultSourceUrl.load(*this);
    myDefaultTargetDir.load(*this);
    myLastExecutedVersion.load(*this);
}

void KXImporterSettings::saveSettings()
{
    KXSettingsLock lock;
    myShowDoublettes.save(*this);
    myApplyClustering.save(*this);
    myClusteringThreshold.save(*this);
    myApplyRating.save(*this);
    myDefaultSourceUrl.save(*this);
    myDefaultTargetDir.save(*this);
    myLastExecutedVersion.save(*this);
    // Comes last, when the items have been saved, and still within the lock's lifetime.
    syncSettings();
}

template <class T>
void KXImporterSettings::change(KXConfigItem<T>& item, const T& value)
{
    // An equal value is not set again. Doubles are compared exactly, so going from 5.75 to 5.7501
    // counts as a change.
    if (!(item.value() == value))
        item.setValue(value);
    saveSettings();
}

void KXImporterSettings::setShowDuplicates(bool show) { change(myShowDoublettes, show); }
void KXImporterSettings::setApplyClustering(bool apply) { change(myApplyClustering, apply); }
void KXImporterSettings::setApplyRating(bool apply) { change(myApplyRating, apply); }
void KXImporterSettings::setClusteringThreshold(double threshold) { change(myClusteringThreshold, threshold); }
void KXImporterSettings::setDefaultSource(const QUrl& source) { change(myDefaultSourceUrl, source); }
void KXImporterSettings::setDefaultTargetDir(const QDir& target) { change(myDefaultTargetDir, target.absolutePath()); }
void KXImporterSettings::setLastExecutedVersion(const KXProgramVersion& version)
{
    change(myLastExecutedVersion, version.raw());
}
