#pragma once

#include <QSet>
#include <QString>

// Names something a background job touches (a file, a photo) and whether
// it blocks other jobs on the same thing.
class KXResourceID
{
public:
    KXResourceID() = default;
    KXResourceID(const QString& name, int blockState) : myName(name), myBlockState(blockState) {}
    QString name() const { return myName; }
    int blockState() const { return myBlockState; }
    bool operator==(const KXResourceID& other) const
    {
        return myName == other.myName && myBlockState == other.myBlockState;
    }

private:
    QString myName;
    int myBlockState = 0;
};

inline uint qHash(const KXResourceID& id, uint seed = 0)
{
    return qHash(id.name(), seed) ^ uint(id.blockState());
}

using KXResourceIDSet = QSet<KXResourceID>;
