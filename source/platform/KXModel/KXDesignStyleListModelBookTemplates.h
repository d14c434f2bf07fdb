/*
 * Fixes the shared list model to book templates; filtering, previews and drags are the base
 * class's.
 */
#pragma once

#include "KXDesignStyleListModelAbstract.h"

// The book templates' pane.
class KXDesignStyleListModelBookTemplates : public KXDesignStyleListModelAbstract
{
    Q_OBJECT

public:
    explicit KXDesignStyleListModelBookTemplates(QObject* parent = nullptr)
        : KXDesignStyleListModelAbstract(true, parent)
    {
    }
};
