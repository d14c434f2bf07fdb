#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

#include <QStringList>

// Keeps the list of fonts marked as bad; they are not offered for texts.
class KXFontTester : public KXSettings, public KXSingleton<KXFontTester>
{
    friend class KXSingleton<KXFontTester>;

public:
    void markFontBad(const QString& family);
    QStringList badFonts() const;
    bool isBad(const QString& family) const { return badFonts().contains(family, Qt::CaseInsensitive); }

private:
    KXFontTester() : KXSettings(QStringLiteral("Fonts")) {}
};
