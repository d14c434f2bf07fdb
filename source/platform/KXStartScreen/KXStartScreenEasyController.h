/*
 * Gives the easy start page one shared controller that adds only an object name to its base; the
 * private constructor leaves its creation to KXSingleton.
 */
#pragma once

#include "KXSingleton.h"
#include "KXStartScreenControllerAbstract.h"

// The easy start page's controller.
class KXStartScreenEasyController : public KXStartScreenControllerAbstract,
                                    public KXSingleton<KXStartScreenEasyController>
{
    Q_OBJECT
    friend class KXSingleton<KXStartScreenEasyController>;

private:
    KXStartScreenEasyController() { setObjectName(QStringLiteral("KXStartScreenEasyController")); }
};
