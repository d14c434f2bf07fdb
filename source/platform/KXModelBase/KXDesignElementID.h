#pragma once

#include <QHash>
#include <QMetaType>
#include <QSet>
#include <QString>

// Identifier of a design element (layout, background, clipart, ...).
class KXDesignElementID
{
public:
    KXDesignElementID() = default;
    explicit KXDesignElementID(const QString& id) : myId(id) {}
    bool isValid() const { return !myId.isEmpty(); }
    QString toString() const { return myId; }
    // The id as a number; 0 for an id that is none.
    int id() const { return myId.toInt(); }
    bool operator==(const KXDesignElementID& other) const { return myId == other.myId; }
    bool operator!=(const KXDesignElementID& other) const { return myId != other.myId; }
    bool operator<(const KXDesignElementID& other) const { return myId < other.myId; }

private:
    QString myId;
};

inline uint qHash(const KXDesignElementID& id, uint seed = 0)
{
    return qHash(id.toString(), seed);
}

Q_DECLARE_METATYPE(KXDesignElementID)
Q_DECLARE_METATYPE(QSet<KXDesignElementID>)
