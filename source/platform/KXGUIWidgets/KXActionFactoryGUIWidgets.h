#pragma once

#include "KXActionFactoryCommon.h"
#include "KXHelpSystem.h"

// The framework's own actions (types from 1000 on): help, search field and
// other widget-library actions. Apart from help they have no target of
// their own; the widgets that use them connect to the actions directly.
class KXActionFactoryGUIWidgets : public KXActionFactoryCommon
{
    Q_OBJECT

public:
    explicit KXActionFactoryGUIWidgets(QObject* parent = nullptr) : KXActionFactoryCommon(parent) {}
    bool canHandle(int type) override { return type >= 1000; }
    // The help actions reach the help system; the others have no target.
    QObject* actionTarget(int type) override
    {
        return type == HELP || type == ONLINE_HELP ? KXHelpSystem::instance() : KXActionFactoryCommon::actionTarget(type);
    }

    static const int HELP = 1135;
    static const int ONLINE_HELP = 1170;
};
