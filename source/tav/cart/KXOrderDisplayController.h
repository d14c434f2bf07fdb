#pragma once

#include "KXController.h"
#include "KXSingleton.h"

// The controller of the shopping cart and order display (mode 4). While
// updates are disabled, updateContent() does nothing; the cart switches
// them off while it moves many positions. Rebuilding the cart page is
// counted until the page itself is built.
class KXOrderDisplayController : public KXController, public KXSingleton<KXOrderDisplayController>
{
    Q_OBJECT
    friend class KXSingleton<KXOrderDisplayController>;

public:
    void setUpdatesEnabled(bool enabled) { myUpdatesEnabled = enabled; }
    bool updatesEnabled() const { return myUpdatesEnabled; }
    void updateContent();
    int contentUpdates() const { return myContentUpdates; }

public slots:
    // Action 322 "Mein Konto", starting on the login.
    void showMyAccount();

private:
    KXOrderDisplayController() : KXController(nullptr, "KXOrderDisplayController") {}
    bool myUpdatesEnabled = true;
    int myContentUpdates = 0;
};
