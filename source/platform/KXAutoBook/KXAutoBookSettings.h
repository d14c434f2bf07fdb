#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

#include <QObject>

// Settings of the book assistant.
class KXAutoBookSettings : public QObject, public KXSettings, public KXSingleton<KXAutoBookSettings>
{
    Q_OBJECT
    friend class KXSingleton<KXAutoBookSettings>;

public:
    // Photos are placed so that faces stay inside the area.
    bool useFaceAwarePositioning() const { return value(QStringLiteral("useFaceAwarePositioning"), true).toBool(); }
    void setUseFaceAwarePositioning(bool use);

signals:
    void faceAwarePositioningChanged(bool use);

private:
    KXAutoBookSettings() : KXSettings(QStringLiteral("AutoBook")) {}
};
