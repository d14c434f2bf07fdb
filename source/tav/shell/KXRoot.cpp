#include "KXRoot.h"

#include "KXApplicationFactory.h"
#include "KXGUISettings.h"
#include "KXGeneralSettings.h"
#include "KXMainWindow.h"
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

    // The program ends with its main window, not with the last window: a
    // dialog closed before the main window shows (crash recovery, a question
    // at start) must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(KXMainWindow::instance(), &KXMainWindow::aboutToCloseApplication, qApp, &QApplication::quit);
    KXSplashScreenController::instance()->setSplashMessage(QObject::tr("Lade Startkonfiguration"));
    KXGUISettings::instance()->mainWindowReady();
}
