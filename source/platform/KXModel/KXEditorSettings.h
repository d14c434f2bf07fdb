#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

#include <QObject>

// Settings of the editor: guides, 3D surrounding, disclosed panels.
class KXEditorSettings : public QObject, public KXSettings, public KXSingleton<KXEditorSettings>
{
    Q_OBJECT
    friend class KXSingleton<KXEditorSettings>;

public:
    bool showGoldenSection() const { return value(QStringLiteral("showGoldenSection"), false).toBool(); }
    bool show3dSurrounding() const { return value(QStringLiteral("show3dSurrounding"), true).toBool(); }
    bool isWidgetDisclosed(const QString& key) const { return value(QStringLiteral("disclosed/") + key, false).toBool(); }
    void setWidgetDisclosed(const QString& key, bool disclosed) { writeEntry(QStringLiteral("disclosed/") + key, disclosed); }

public slots:
    void setShowGoldenSection(bool show) { writeEntry(QStringLiteral("showGoldenSection"), show); }
    void setShow3dSurrounding(bool show) { writeEntry(QStringLiteral("show3dSurrounding"), show); }

private:
    KXEditorSettings() : KXSettings(QStringLiteral("Editor")) {}
};
