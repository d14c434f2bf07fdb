#pragma once

#include <QList>
#include <QMetaType>

#include <algorithm>
#include <QString>

// A spot colour printed with its own ink: 1 "gold", 2 "silver", 4 "white",
// 8 "copper" and 16 "metallic"; any other name or value is no spot colour (value 0).
class KXSpotColor
{
public:
    KXSpotColor() = default;
    explicit KXSpotColor(const QString& name);
    explicit KXSpotColor(int value);
    bool isValid() const { return !myName.isEmpty(); }
    QString name() const { return myName; }
    // The name as log lines and undo texts show it.
    QString encode() const { return myName; }
    int value() const;
    // What the user reads ("Gold", "Silber", ...); empty for no spot colour.
    QString displayName() const;
    // How the production refines the print with this colour: the ink's
    // name; empty for no spot colour.
    QString refinementType() const { return myName; }
    // A metallic foil covers what lies below it, so the colour under it
    // does not show; white ink is printed under the colours and does not.
    bool isOpaque() const { return value() == 1 || value() == 2 || value() == 8; }
    bool operator==(const KXSpotColor& other) const { return myName == other.myName; }
    bool operator!=(const KXSpotColor& other) const { return myName != other.myName; }
    // Drags of decorations carry their spot colour by name under mimeType().
    static QString mimeType() { return QStringLiteral("application/x-kx-spot-color"); }
    static KXSpotColor readFrom(const class QMimeData* mimeData);
    // Whether one of the colours is a spot colour.
    static bool containsSpotColor(const QList<KXSpotColor>& colors)
    {
        return std::any_of(colors.cbegin(), colors.cend(), [](const KXSpotColor& color) { return color.isValid(); });
    }
    void writeTo(class QMimeData* mimeData) const;

private:
    QString myName;
};
Q_DECLARE_METATYPE(KXSpotColor)
