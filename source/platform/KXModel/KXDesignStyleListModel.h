#pragma once

#include "KXDesignStyleListModelAbstract.h"

// The design styles' pane: every style that is no book template.
class KXDesignStyleListModel : public KXDesignStyleListModelAbstract
{
    Q_OBJECT

public:
    explicit KXDesignStyleListModel(QObject* parent = nullptr) : KXDesignStyleListModelAbstract(false, parent) {}
};
