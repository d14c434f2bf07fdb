#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

#include <QObject>

// Settings of the editor's grid and measurements.
class KXGridSettings : public QObject, public KXSettings, public KXSingleton<KXGridSettings>
{
    Q_OBJECT
    friend class KXSingleton<KXGridSettings>;

public:
    bool measurementsVisible() const { return value(QStringLiteral("measurementsVisible"), false).toBool(); }
    // Moving an area shows its position and size in the tool tip.
    bool extendedAreaToolTip() const { return value(QStringLiteral("extendedAreaToolTip"), false).toBool(); }
    void setExtendedAreaToolTip(bool on) { writeEntry(QStringLiteral("extendedAreaToolTip"), on); }
    // Areas moved on the canvas keep to the guides (on unless switched off).
    bool snapping() const { return value(QStringLiteral("snapping"), true).toBool(); }
    void setSnapping(bool on) { writeEntry(QStringLiteral("snapping"), on); }
    void saveSettings() override { syncSettings(); }

public slots:
    void setMeasurementsVisible(bool visible) { writeEntry(QStringLiteral("measurementsVisible"), visible); }

private:
    KXGridSettings() : KXSettings(QStringLiteral("Grid")) {}
};
