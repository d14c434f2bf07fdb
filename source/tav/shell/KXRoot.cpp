#include "KXRoot.h"

#include "KXApplicationFactory.h"
#include "KXGUISettings.h"
#include "KXGeneralSettings.h"
#include "KXSplashScreenController.h"

#include <QApplication>
#include <QFont>

void KXRoot::createEverything()
{
    const QString developerFont = KXGeneralSettings::instance()->developerFont();
    if (!developerFont.isEmpty())
        QApplication::setFont(QFont(developerFont));

    KXApplicationFactory factory;
    factory.createMainWindow();

    QObject::connect(qApp, &QApplication::lastWindowClosed, qApp, &QApplication::quit);
    KXSplashScreenController::instance()->setSplashMessage(QObject::tr("Lade Startkonfiguration"));
    KXGUISettings::instance()->mainWindowReady();
}
