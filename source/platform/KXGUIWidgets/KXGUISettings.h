#pragma once

#include "KXConfigItem.h"
#include "KXDecision.h"
#include "KXSingleton.h"

#include <QByteArray>

class QWidget;

// Settings of the user interface: window geometry, crash-log decision.
class KXGUISettings : public KXSettings, public KXSingleton<KXGUISettings>
{
    friend class KXSingleton<KXGUISettings>;

public:
    // Restores the stored geometry of the window and shows it.
    void restoreWindowGeometry(QWidget* window);
    void saveWindowGeometry(QWidget* window);
    // From then on the skin manager chooses the skin for the window's size.
    void mainWindowReady();
    bool isMainWindowReady() const { return myMainWindowReady; }
    void mainWindowEditorReady() { myMainWindowEditorReady = true; }
    bool isMainWindowEditorReady() const { return myMainWindowEditorReady; }

    KXDecision sendCrashLogsDecision() const { return KXDecision(mySendCrashLogsDecision.value()); }
    void setSendCrashLogsDecision(const KXDecision& decision);
    // The number of columns of the photo prints grid (1 to 10; 5 at first).
    int userIconSizeRight() const { return myUserIconSizeRight.value(); }
    void setUserIconSizeRight(int columns);

    // Whether the hint about videos in photo books may still be shown.
    bool showInfoWindowVideoDialog() const { return myShowInfoWindowVideoDialog.value(); }
    void setShowInfoWindowVideoDialog(bool show) { myShowInfoWindowVideoDialog.setValue(show); }

    void loadSettings() override;
    void saveSettings() override;

protected:
    void setupInstance() override { loadSettings(); }

private:
    KXGUISettings() : KXSettings(QStringLiteral("GUI")) {}
    KXConfigItem<int> mySendCrashLogsDecision{QStringLiteral("sendCrashLogsDecision"), 0};
    KXConfigItem<int> myUserIconSizeRight{QStringLiteral("userIconSizeRight"), 5};
    KXConfigItem<bool> myShowInfoWindowVideoDialog{QStringLiteral("showInfoWindowVideoDialog"), true};
    bool myMainWindowReady = false;
    bool myMainWindowEditorReady = false;
};
