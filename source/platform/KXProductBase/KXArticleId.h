#pragma once

#include <QMetaType>
#include <QtGlobal>

// The id of a catalogue article as a value of its own, so that a model can
// hand it out in a QVariant that views and delegates tell apart from a plain
// number. Registered as the meta type "KXArticleId" on first use.
struct KXArticleId
{
    qint32 value = 0;

    bool isValid() const { return value > 0; }

    bool operator==(const KXArticleId& other) const { return value == other.value; }
    bool operator!=(const KXArticleId& other) const { return value != other.value; }
};
Q_DECLARE_METATYPE(KXArticleId)

inline int registerKXArticleIdMetaType()
{
    static const int id = qRegisterMetaType<KXArticleId>("KXArticleId");
    return id;
}
