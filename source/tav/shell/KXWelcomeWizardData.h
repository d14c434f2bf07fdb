#pragma once

#include "KXWelcomeWizardPage.h"

#include <QList>

// The content of the welcome wizard: the page asking for consent to the
// evaluation of usage data.
class KXWelcomeWizardData
{
public:
    static QList<KXWelcomeWizardPage> data();
};
