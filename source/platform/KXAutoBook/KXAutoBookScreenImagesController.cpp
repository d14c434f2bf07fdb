#include "KXAutoBookScreenImagesController.h"

#include "KXAutoBookScreenImages.h"

KXAutoBookScreenImagesController::KXAutoBookScreenImagesController(KXAutoBookScreenImages* screen)
    : QObject(screen), myScreen(screen)
{
    setObjectName(QStringLiteral("autoBookScreenImagesController"));
    connect(screen, &KXAutoBookScreenImages::fotosToBeRemoved, this,
            [this] { myScreen->setFotoCount(myScreen->fotoPaths().size()); });
}
