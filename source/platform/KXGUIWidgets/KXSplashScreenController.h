#pragma once

#include "KXSingleton.h"

#include <QPointer>
#include <QString>

class QSplashScreen;
class QWidget;

// The start-up splash screen: a drawn card with the program's name and a
// progress line.
class KXSplashScreenController : public KXSingleton<KXSplashScreenController>
{
    friend class KXSingleton<KXSplashScreenController>;

public:
    void init();
    void setSplashMessage(const QString& message);
    QString message() const { return myMessage; }
    void hide();
    // Ends the splash at once; the caller shows the main window first.
    void finish(QWidget* mainWindow);
    bool isShown() const;

private:
    KXSplashScreenController() = default;
    QPointer<QSplashScreen> mySplash;
    QString myMessage;
};
