#pragma once

#include "KXSingleton.h"

#include <QObject>

// The welcome wizard shown at the first starts.
class KXWelcomeWizardController : public QObject, public KXSingleton<KXWelcomeWizardController>
{
    Q_OBJECT
    friend class KXSingleton<KXWelcomeWizardController>;

public:
    void showWelcomeWizard();

signals:
    void welcomeWizardRequested();

private:
    KXWelcomeWizardController() = default;
};
