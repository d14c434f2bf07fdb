#pragma once

#include <QString>

class KXFoto;
class QDomElement;

// The identity of an imported photo: its file name and capture time
// (seconds since 1970, 0 when unknown). The file size is kept beside it for
// identities without a capture time, which alone would say too little.
class KXAlreadyImportedFoto
{
public:
    KXAlreadyImportedFoto() = default;
    explicit KXAlreadyImportedFoto(const KXFoto& photo);
    explicit KXAlreadyImportedFoto(const QDomElement& element);
    KXAlreadyImportedFoto(const QString& name, qint64 epoch, qint64 size = -1)
        : myName(name), myEpoch(epoch), mySize(size) {}
    virtual ~KXAlreadyImportedFoto() = default;
    // From the attribute texts of a stored entry: a missing or malformed
    // epoch reads as 0, a missing or malformed size as unknown.
    static KXAlreadyImportedFoto fromText(const QString& name, const QString& epoch, const QString& size);

    QString name() const { return myName; }
    qint64 epoch() const { return myEpoch; }
    // -1 when not known (entries written before sizes were kept).
    qint64 size() const { return mySize; }
    bool isValid() const { return !myName.isEmpty(); }
    uint hash() const;
    void toXml(QDomElement& parent) const;
    static QString extractFilename(const KXFoto& photo);

    // Name and capture time; the size is no part of the identity.
    virtual bool operator==(const KXAlreadyImportedFoto& other) const
    {
        return myEpoch == other.myEpoch && myName == other.myName;
    }
    virtual bool operator!=(const KXAlreadyImportedFoto& other) const { return !(*this == other); }

private:
    QString myName;
    qint64 myEpoch = 0;
    qint64 mySize = -1;
};

inline uint qHash(const KXAlreadyImportedFoto& identity, uint seed = 0)
{
    return identity.hash() ^ seed;
}
