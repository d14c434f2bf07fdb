#pragma once

#include "KXDesignElementID.h"

#include <QMetaType>
#include <QSet>

// A set of design element ids, e.g. the ones a design style allows or a
// keyword search found; a type of its own so that it passes queued signals.
class KXDesignElementIDSet : public QSet<KXDesignElementID>
{
public:
    KXDesignElementIDSet() = default;
    KXDesignElementIDSet(const QSet<KXDesignElementID>& ids) : QSet<KXDesignElementID>(ids) {}
    KXDesignElementIDSet(std::initializer_list<KXDesignElementID> ids) : QSet<KXDesignElementID>(ids) {}
};

Q_DECLARE_METATYPE(KXDesignElementIDSet)
