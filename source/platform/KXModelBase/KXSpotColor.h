#pragma once

#include <QMetaType>
#include <QString>

// A spot colour printed with its own ink ("gold", "silver", "white");
// any other name is no spot colour.
class KXSpotColor
{
public:
    KXSpotColor() = default;
    explicit KXSpotColor(const QString& name);
    bool isValid() const { return !myName.isEmpty(); }
    QString name() const { return myName; }
    bool operator==(const KXSpotColor& other) const { return myName == other.myName; }
    bool operator!=(const KXSpotColor& other) const { return myName != other.myName; }
    // Drags of decorations carry their spot colour by name under mimeType().
    static QString mimeType() { return QStringLiteral("application/x-kx-spot-color"); }
    static KXSpotColor readFrom(const class QMimeData* mimeData);
    void writeTo(class QMimeData* mimeData) const;

private:
    QString myName;
};
Q_DECLARE_METATYPE(KXSpotColor)
