#pragma once

#include "KXAreaDecoration.h"
#include "KXSettings.h"
#include "KXSingleton.h"

#include <QObject>

// Settings of the product model shared by the libraries: the quality light
// on photo areas and how new photo areas are decorated.
class KXModelBaseSettings : public QObject, public KXSettings, public KXSingleton<KXModelBaseSettings>
{
    Q_OBJECT
    friend class KXSingleton<KXModelBaseSettings>;

public:
    bool showQualityLight() const { return value(QStringLiteral("showQualityLight"), true).toBool(); }
    // How new photo areas are decorated: 2 with the default decoration, 4
    // like the photo areas already on the page, anything else not at all.
    int currentAutoDecorationConfig() const { return value(QStringLiteral("autoDecoration"), 4).toInt(); }
    KXAreaDecoration defaultAreaDecoration() const
    {
        return KXAreaDecoration::fromString(value(QStringLiteral("defaultAreaDecoration")).toString());
    }

    // Designers may mix spot colours freely.
    bool releaseArtworkRestrictions() const { return value(QStringLiteral("releaseArtworkRestrictions"), false).toBool(); }
    void setReleaseArtworkRestrictions(bool release) { writeEntry(QStringLiteral("releaseArtworkRestrictions"), release); }

public slots:
    void setShowQualityLight(bool show) { writeEntry(QStringLiteral("showQualityLight"), show); }
    void setCurrentAutoDecorationConfig(int config) { writeEntry(QStringLiteral("autoDecoration"), config); }
    void setDefaultAreaDecoration(const KXAreaDecoration& decoration)
    {
        writeEntry(QStringLiteral("defaultAreaDecoration"), decoration.toString());
    }

private:
    KXModelBaseSettings() : KXSettings(QStringLiteral("ModelBase")) {}
};
