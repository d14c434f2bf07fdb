#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"
#include "KXTextFormat.h"

#include <QObject>
#include <QStringList>

// The user's own text format, which the text tools can load, and the
// fonts the user chose before (favourites, latest first); both persisted.
class KXFontSettings : public QObject, public KXSettings, public KXSingleton<KXFontSettings>
{
    Q_OBJECT
    friend class KXSingleton<KXFontSettings>;

public:
    // The user's format; the factory default while none is stored.
    KXTextFormat format() const;
    void setUserTextFormat(const KXTextFormat& format);
    void resetUserFormatToFactoryDefault();
    bool isUserFormatDefault() const { return format() == factoryDefaultFormat(); }
    static KXTextFormat factoryDefaultFormat();

    QStringList favoriteFonts() const;
    void addFavoriteFont(const QString& family);

signals:
    void favoriteFontsChanged(const QStringList& theFonts);

private:
    KXFontSettings() : KXSettings(QStringLiteral("Fonts")) {}
};
