#pragma once

#include "KXSingleton.h"

#include <QObject>

// The user's own layouts.
class KXUserTemplateHandler : public QObject, public KXSingleton<KXUserTemplateHandler>
{
    Q_OBJECT
    friend class KXSingleton<KXUserTemplateHandler>;

private:
    KXUserTemplateHandler() { setObjectName(QStringLiteral("KXUserTemplateHandler")); }
};
