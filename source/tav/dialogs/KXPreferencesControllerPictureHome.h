#pragma once

#include "KXSingleton.h"

#include <QObject>

// The preferences page of the pictures home folder.
class KXPreferencesControllerPictureHome : public QObject, public KXSingleton<KXPreferencesControllerPictureHome>
{
    Q_OBJECT
    friend class KXSingleton<KXPreferencesControllerPictureHome>;

public:
    // Asks for the pictures home folder; true when one was chosen.
    bool exec(int page, bool flag);

signals:
    void reloadFotoSourceControllers();

private:
    KXPreferencesControllerPictureHome() = default;
};
