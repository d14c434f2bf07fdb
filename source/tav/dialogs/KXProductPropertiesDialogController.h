#pragma once

#include "KXSingleton.h"

#include <QObject>

// The product properties dialogs.
class KXProductPropertiesDialogController : public QObject, public KXSingleton<KXProductPropertiesDialogController>
{
    Q_OBJECT
    friend class KXSingleton<KXProductPropertiesDialogController>;

private:
    KXProductPropertiesDialogController() { setObjectName(QStringLiteral("KXProductPropertiesDialogController")); }
};
