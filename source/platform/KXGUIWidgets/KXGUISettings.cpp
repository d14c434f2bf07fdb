#include "KXGUISettings.h"

#include "KXCSSSkinManager.h"

#include "KXWindowOnScreen.h"

#include <QWidget>

void KXGUISettings::loadSettings()
{
    mySendCrashLogsDecision.load(*this);
    myUserIconSizeRight.load(*this);
    myShowInfoWindowVideoDialog.load(*this);
    myUserIconSizeRight.setValue(qBound(1, myUserIconSizeRight.value(), 10));
}

void KXGUISettings::saveSettings()
{
    mySendCrashLogsDecision.save(*this);
    myUserIconSizeRight.save(*this);
    myShowInfoWindowVideoDialog.save(*this);
    syncSettings();
}

void KXGUISettings::restoreWindowGeometry(QWidget* window)
{
    if (!window)
        return;
    const QByteArray geometry = value(QStringLiteral("geometry/") + window->objectName()).toByteArray();
    if (geometry.isEmpty() || !window->restoreGeometry(geometry))
        window->resize(1280, 800);
    window->show();
    // A place kept from a larger screen, or from a desktop that framed the
    // window differently, may lie partly outside this one; the first size
    // may not leave room for the title bar: moved back inside, once more
    // when the window manager has framed the window.
    KXWindowOnScreen::keepInside(window);
}

void KXGUISettings::saveWindowGeometry(QWidget* window)
{
    if (!window)
        return;
    writeEntry(QStringLiteral("geometry/") + window->objectName(), window->saveGeometry(), true);
}

void KXGUISettings::setSendCrashLogsDecision(const KXDecision& decision)
{
    mySendCrashLogsDecision.setValue(decision.value());
    mySendCrashLogsDecision.save(*this);
    syncSettings();
}

void KXGUISettings::setUserIconSizeRight(int columns)
{
    myUserIconSizeRight.setValue(qBound(1, columns, 10));
    myUserIconSizeRight.save(*this);
    syncSettings();
}

void KXGUISettings::mainWindowReady()
{
    myMainWindowReady = true;
    KXCSSSkinManager::instance()->setAutomation(true);
}
