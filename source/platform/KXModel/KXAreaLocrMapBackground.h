#pragma once

#include "KXAreaLocrMapAbstract.h"

// A legacy map as the background of a page (area type 16).
class KXAreaLocrMapBackground : public KXAreaLocrMapAbstract
{
    Q_OBJECT

public:
    explicit KXAreaLocrMapBackground(QObject* parent = nullptr)
        : KXAreaLocrMapAbstract(KXAreaTypeLegacyMapBackground, parent) {}
};
