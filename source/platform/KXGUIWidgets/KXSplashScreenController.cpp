#include "KXSplashScreenController.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSplashScreen>
#include <QWidget>

namespace {
QPixmap drawCard()
{
    QPixmap card(480, 280);
    card.fill(QColor(0x20, 0x3a, 0x5c));
    QPainter painter(&card);
    painter.setPen(Qt::white);
    QFont title = painter.font();
    title.setPointSize(20);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 60, 480, 80), Qt::AlignCenter, QStringLiteral("Fotoprodukte gestalten"));
    return card;
}
}

void KXSplashScreenController::init()
{
    if (mySplash || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    mySplash = new QSplashScreen(drawCard());
    mySplash->show();
}

void KXSplashScreenController::setSplashMessage(const QString& message)
{
    myMessage = message;
    if (mySplash) {
        mySplash->showMessage(message, Qt::AlignBottom | Qt::AlignHCenter, Qt::white);
        QCoreApplication::processEvents();
    }
}

void KXSplashScreenController::hide()
{
    if (mySplash)
        mySplash->hide();
}

void KXSplashScreenController::finish(QWidget* mainWindow)
{
    if (!mySplash)
        return;
    // QSplashScreen::finish would wait up to a second for the window to be
    // exposed; the window is shown before this is called, so the splash
    // simply goes, and raising the window keeps it in front.
    mySplash->close();
    mySplash->deleteLater();
    mySplash = nullptr;
    if (mainWindow && mainWindow->isVisible())
        mainWindow->raise();
}

bool KXSplashScreenController::isShown() const
{
    return mySplash && mySplash->isVisible();
}
