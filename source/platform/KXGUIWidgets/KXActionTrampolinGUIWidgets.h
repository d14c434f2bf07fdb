#pragma once

#include "KXSingleton.h"

#include <QObject>

// Relays application-wide events to the widget library's dialogs.
class KXActionTrampolinGUIWidgets : public QObject, public KXSingleton<KXActionTrampolinGUIWidgets>
{
    Q_OBJECT
    friend class KXSingleton<KXActionTrampolinGUIWidgets>;

signals:
    void aboutToCloseApplication();

private:
    KXActionTrampolinGUIWidgets() = default;
};
