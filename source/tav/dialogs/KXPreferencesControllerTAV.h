#pragma once

#include "KXPreferencesController.h"
#include "KXSingleton.h"

// Decides the tabs of the program's preferences dialog, the boxes on each
// and what follows when the dialog closes.
class KXPreferencesControllerTAV : public KXPreferencesController, public KXSingleton<KXPreferencesControllerTAV>
{
    Q_OBJECT
    friend class KXSingleton<KXPreferencesControllerTAV>;

public slots:
    int exec(KXPreferencesType type = 0, bool flag = false) override;
    void emitEnableKeyAccountChange() const;

public:
    KXPreferencesDialog* createDialog() override;
    // Only on the start page with an empty cart.
    bool keyAccountChangeAllowed() const;

signals:
    void enableKeyAccountChange(bool enabled) const;

private:
    KXPreferencesControllerTAV() = default;
    void addLegalTab(KXPreferencesDialog* dialog);
    void addServiceTab(KXPreferencesDialog* dialog);
};
