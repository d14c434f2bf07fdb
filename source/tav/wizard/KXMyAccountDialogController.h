#pragma once

#include "KXSingleton.h"

#include <QObject>

// The looped my-account wizard; its action is usable only for accounts
// whose data may be changed.
class KXMyAccountDialogController : public QObject, public KXSingleton<KXMyAccountDialogController>
{
    Q_OBJECT
    friend class KXSingleton<KXMyAccountDialogController>;

public:
    void updateMyAccountAction();

private:
    KXMyAccountDialogController() = default;
};
