#pragma once

#include "KXSingleton.h"

#include <QObject>

// The hint about videos, shown once photos with videos are in the browser.
class KXInfoWindowVideoDialogController : public QObject, public KXSingleton<KXInfoWindowVideoDialogController>
{
    Q_OBJECT
    friend class KXSingleton<KXInfoWindowVideoDialogController>;

public:
    void enable() { myEnabled = true; }
    void disable() { myEnabled = false; }
    bool isEnabled() const { return myEnabled; }
    void checkAndDisplay();
    // Asked for from the assistant's photo screen: shown even when disabled.
    void displayForAssistant();
    // A page change may bring a page with videos into view.
    void checkOnPageChange(int previousRow, int currentRow) { (void)previousRow; (void)currentRow; }

signals:
    void displayed();

private:
    KXInfoWindowVideoDialogController() = default;
    bool myEnabled = true;
};
