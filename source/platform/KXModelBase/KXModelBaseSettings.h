#pragma once

#include "KXAreaDecoration.h"
#include "KXAreaDecorationPart.h"
#include "KXSettings.h"
#include "KXSingleton.h"

#include <QObject>

// Settings of the product model shared by the libraries: the quality light
// on photo areas and how new photo areas are decorated. The default
// decoration is kept as one line under "defaultAreaDecoration"; until the
// user stores one it is the factory default: a white border of 2 mm inside
// the area, a soft shadow, opaque, square corners, all parts off.
class KXModelBaseSettings : public QObject, public KXSettings, public KXSingleton<KXModelBaseSettings>
{
    Q_OBJECT
    friend class KXSingleton<KXModelBaseSettings>;

public:
    bool showQualityLight() const { return value(QStringLiteral("showQualityLight"), true).toBool(); }
    // How new photo areas are decorated: 2 with the default decoration, 4
    // like the photo areas already on the page, anything else not at all.
    int currentAutoDecorationConfig() const { return value(QStringLiteral("autoDecoration"), 4).toInt(); }
    KXAreaDecoration defaultAreaDecoration() const;
    // Stores the flagged parts of `decoration` as the default, keeping the
    // stored default's other parts.
    void replaceDefaultAreaDecoration(const KXAreaDecoration& decoration, const KXAreaDecorationPart& which);
    // Puts the factory default of the flagged parts into the stored default.
    void resetFactoryDefaults(const KXAreaDecorationPart& which);
    static KXBorderConfig factoryBorderConfig();
    static KXShadowConfig factoryShadowConfig();
    static double factoryAlpha() { return 1.0; }
    static KXCornersConfiguration factoryCornersConfig();
    static KXAreaDecoration factoryAreaDecoration();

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
