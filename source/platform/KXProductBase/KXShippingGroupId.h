#pragma once

#include <QDomElement>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>

// The shipping group of an article: products of one group ship together.
// Id 0 is the null id; it also stands for all groups transferred together
// (a combined transfer), so filtering by it keeps everything.
class KXShippingGroupId
{
public:
    KXShippingGroupId(int id = 0) : myId(id) {}
    int value() const { return myId; }
    bool isNull() const { return myId == 0; }
    bool isCombinedTransfer() const { return myId == 0; }
    QString toString() const { return QString::number(myId); }
    void toXML(QDomElement& element, const QString& attribute = QStringLiteral("shippinggroup")) const
    {
        element.setAttribute(attribute, myId);
    }
    bool operator==(const KXShippingGroupId& other) const { return myId == other.myId; }
    bool operator!=(const KXShippingGroupId& other) const { return myId != other.myId; }
    bool operator<(const KXShippingGroupId& other) const { return myId < other.myId; }

private:
    int myId;
};
Q_DECLARE_METATYPE(KXShippingGroupId)

inline uint qHash(const KXShippingGroupId& id, uint seed = 0)
{
    return ::qHash(id.value(), seed);
}

class KXShippingGroupIdList : public QList<KXShippingGroupId>
{
public:
    using QList<KXShippingGroupId>::QList;
    KXShippingGroupIdList(const QList<KXShippingGroupId>& other) : QList<KXShippingGroupId>(other) {}
};
