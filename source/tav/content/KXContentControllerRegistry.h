#pragma once

#include "KXSingleton.h"

#include <QObject>

class KXFotoSelectionController;

// The left dock's content controllers, created once.
class KXContentControllerRegistry : public QObject, public KXSingleton<KXContentControllerRegistry>
{
    Q_OBJECT
    friend class KXSingleton<KXContentControllerRegistry>;

public:
    static KXFotoSelectionController* fotoSelectionController();

private:
    KXContentControllerRegistry();
    KXFotoSelectionController* myFotoSelectionController;
};
