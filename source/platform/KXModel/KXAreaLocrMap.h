#pragma once

#include "KXAreaLocrMapAbstract.h"

// A legacy map on a page (area type 8).
class KXAreaLocrMap : public KXAreaLocrMapAbstract
{
    Q_OBJECT

public:
    explicit KXAreaLocrMap(QObject* parent = nullptr) : KXAreaLocrMapAbstract(KXAreaTypeLegacyMap, parent) {}
};
