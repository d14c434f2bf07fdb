#pragma once

#include "KXConfigItem.h"
#include "KXProgramVersion.h"
#include "KXSettings.h"
#include "KXSingleton.h"

#include <QDir>
#include <QObject>
#include <QUrl>

// What the user chose in the importer last time. Kept in the settings
// group "Importer"; the defaults are computed when the singleton is made and
// the stored values loaded over them. Every setter saves all items at once.
class KXImporterSettings : public QObject, public KXSettings, public KXSingleton<KXImporterSettings>
{
    Q_OBJECT
    friend class KXSingleton<KXImporterSettings>;

public:
    bool showDuplicates() const { return myShowDoublettes.value(); }
    bool applyClustering() const { return myApplyClustering.value(); }
    bool applyRating() const { return myApplyRating.value(); }
    double clusteringThreshold() const { return myClusteringThreshold.value(); }
    QUrl defaultSource() const { return myDefaultSourceUrl.value(); }
    QDir defaultTargetDir() const { return QDir(myDefaultTargetDir.value()); }
    KXProgramVersion lastExecutedVersion() const { return KXProgramVersion(myLastExecutedVersion.value()); }

    // ~/Pictures/<program file's name up to its first dot>.
    QDir defaultSaveTargetDirWithAppBaseName() const;

    void loadSettings() override;
    void saveSettings() override;

public slots:
    void setShowDuplicates(bool show);
    void setApplyClustering(bool apply);
    void setApplyRating(bool apply);
    void setClusteringThreshold(double threshold);
    void setDefaultSource(const QUrl& source);
    void setDefaultTargetDir(const QDir& target);
    void setLastExecutedVersion(const KXProgramVersion& version);

private:
    KXImporterSettings();
    template <class T>
    void change(KXConfigItem<T>& item, const T& value);

    KXConfigItem<bool> myShowDoublettes;
    KXConfigItem<bool> myApplyClustering;
    KXConfigItem<bool> myApplyRating;
    KXConfigItem<double> myClusteringThreshold;
    KXConfigItem<QUrl> myDefaultSourceUrl;
    // Stored as the folder's absolute path.
    KXConfigItem<QString> myDefaultTargetDir;
    KXConfigItem<int> myLastExecutedVersion;
};
