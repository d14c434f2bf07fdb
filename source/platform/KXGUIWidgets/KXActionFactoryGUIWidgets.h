#pragma once

#include "KXActionFactoryCommon.h"
#include "KXHelpSystem.h"
#include "KXProactiveHelpController.h"

// The framework's own actions (types from 1000 on): help, search field and
// other widget-library actions. Apart from help they have no target of
// their own; the widgets that use them connect to the actions directly.
class KXActionFactoryGUIWidgets : public KXActionFactoryCommon
{
    Q_OBJECT

public:
    explicit KXActionFactoryGUIWidgets(QObject* parent = nullptr) : KXActionFactoryCommon(parent) {}
    bool canHandle(int type) override { return type >= 1000; }
    // The help actions and the news reach the help system, the editor's advices the
    // proactive help; the others have no target.
    QObject* actionTarget(int type) override
    {
        if (type == HELP || type == ONLINE_HELP || type == NEWS)
            return KXHelpSystem::instance();
        if (type >= FIRST_ADVICE && type <= LAST_ADVICE)
            return KXProactiveHelpController::instance();
        return KXActionFactoryCommon::actionTarget(type);
    }

    static const int HELP = 1135;
    static const int ONLINE_HELP = 1170;
    static const int NEWS = 1169;
    // 1175 areas moved, 1176 photos dropped beside areas, 1177 maps,
    // 1178 decorations, 1179 decorations of the page's design.
    static const int FIRST_ADVICE = 1175;
    static const int LAST_ADVICE = 1179;
};
