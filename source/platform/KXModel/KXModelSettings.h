#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

#include <QObject>

// Settings of products: whether new cart positions start with automatic
// image optimisation.
class KXModelSettings : public QObject, public KXSettings, public KXSingleton<KXModelSettings>
{
    Q_OBJECT
    friend class KXSingleton<KXModelSettings>;

public:
    bool defaultABKSetting() const { return value(QStringLiteral("defaultABK"), true).toBool(); }
    void setDefaultABKSetting(bool on)
    {
        if (on == defaultABKSetting())
            return;
        writeEntry(QStringLiteral("defaultABK"), on);
        emit defaultOptimizationChanged(on);
    }

    // Frees the disk space an edited product no longer needs while it loads.
    bool cleanupModelOnLoad() const { return value(QStringLiteral("cleanupModelOnLoad"), false).toBool(); }
    void setCleanupModelOnLoad(bool on) { writeEntry(QStringLiteral("cleanupModelOnLoad"), on); }
    void saveSettings() override { syncSettings(); }

signals:
    void defaultOptimizationChanged(bool on);

private:
    KXModelSettings() : KXSettings(QStringLiteral("Model")) {}
};
