#pragma once

#include "KXSingleton.h"

#include <QObject>

// Runs the preferences dialog. Type 0 opens the general page, 128 the
// proxy settings.
class KXPreferencesControllerTAV : public QObject, public KXSingleton<KXPreferencesControllerTAV>
{
    Q_OBJECT
    friend class KXSingleton<KXPreferencesControllerTAV>;

public:
public slots:
    virtual int exec(int type, bool flag);

public:
    int lastType() const { return myLastType; }

private:
    KXPreferencesControllerTAV() = default;
    int myLastType = -1;
};
