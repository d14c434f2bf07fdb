#include "KXPageNumberingController.h"

#include "KXModel.h"
#include "KXPhotoFunController.h"

// No Qt parent: it lives as long as the editor, which is never destroyed.
KXPageNumberingController::KXPageNumberingController(KXPhotoFunController* editor)
    : QObject(nullptr), myEditor(editor)
{
    setObjectName(QStringLiteral("pageNumberingController"));
}

void KXPageNumberingController::setModel(KXModel* model)
{
    myModel = model;
}
