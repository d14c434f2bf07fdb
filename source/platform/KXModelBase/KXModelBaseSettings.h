#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

#include <QObject>

// Settings of the product model shared by the libraries: the quality light
// on photo areas.
class KXModelBaseSettings : public QObject, public KXSettings, public KXSingleton<KXModelBaseSettings>
{
    Q_OBJECT
    friend class KXSingleton<KXModelBaseSettings>;

public:
    bool showQualityLight() const { return value(QStringLiteral("showQualityLight"), true).toBool(); }

public slots:
    void setShowQualityLight(bool show) { writeEntry(QStringLiteral("showQualityLight"), show); }

private:
    KXModelBaseSettings() : KXSettings(QStringLiteral("ModelBase")) {}
};
