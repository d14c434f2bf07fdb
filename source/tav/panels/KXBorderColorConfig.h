#pragma once

#include "KXNamedColorList.h"
#include "KXSingleton.h"

#include <QObject>

// The named colours from which the border colour of a photo print is
// chosen; the first one is taken for an article class without a border
// colour yet. Filled once on first use, read-only afterwards.
class KXBorderColorConfig : public QObject, public KXSingleton<KXBorderColorConfig>
{
    Q_OBJECT
    friend class KXSingleton<KXBorderColorConfig>;

public:
    KXNamedColorList getBorderColors() const { return borderColors; }
    KXNamedColor defaultBorderColor() const { return borderColors.first(); }
    // The name of the first entry of exactly this colour (alpha included),
    // else the colour as "#rrggbb".
    QString borderColorName(const QColor& color) const;

private:
    KXBorderColorConfig();
    void addColor(const QColor& color, const QString& name);

    KXNamedColorList borderColors;
};
