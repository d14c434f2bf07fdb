#pragma once

#include "KXActionFactoryCommon.h"

// The framework's own actions (types from 1000 on): help, search field and
// other widget-library actions. They have no target of their own; the
// widgets that use them connect to the actions directly.
class KXActionFactoryGUIWidgets : public KXActionFactoryCommon
{
    Q_OBJECT

public:
    explicit KXActionFactoryGUIWidgets(QObject* parent = nullptr) : KXActionFactoryCommon(parent) {}
    bool canHandle(int type) override { return type >= 1000; }
};
