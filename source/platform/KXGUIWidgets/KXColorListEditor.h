#pragma once

#include "KXNamedColorList.h"

#include <QColor>
#include <QComboBox>

// A compact choice among named colours: one entry per colour, showing a
// swatch and the colour's name. colorChanged is sent only when the user
// picks an entry; setColors and setColor change what is shown silently.
// Colours are told apart by their RGBA value, so two names of one colour
// share the first entry.
class KXColorListEditor : public QComboBox
{
    Q_OBJECT

public:
    explicit KXColorListEditor(QWidget* parent = nullptr);
    explicit KXColorListEditor(const KXNamedColorList& colors, QWidget* parent = nullptr);

    // Offers these colours; the current colour stays chosen when it is
    // among them, else the first one is.
    void setColors(const KXNamedColorList& colors);
    KXNamedColorList colors() const;
    // The chosen colour; invalid when nothing is chosen.
    QColor color() const;
    // Shows the colour; one not offered is added, named by its #rrggbb.
    // An invalid colour shows no entry.
    void setColor(const QColor& color);

signals:
    void colorChanged(const QColor& color);

private:
    void addColor(const QColor& color, const QString& name);
    int indexOfColor(const QColor& color) const;
    void announceChoice(int index);
};
