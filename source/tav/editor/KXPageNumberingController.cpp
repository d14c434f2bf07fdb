#include "KXPageNumberingController.h"

#include "KXApplicationController.h"
#include "KXMacroListOfCommands.h"
#include "KXModel.h"
#include "KXPhotoFunController.h"
#include "KXUndoCommandSetPageNumbering.h"

// No Qt parent: it lives as long as the editor, which is never destroyed.
KXPageNumberingController::KXPageNumberingController(KXPhotoFunController* editor)
    : QObject(nullptr), myEditor(editor)
{
    setObjectName(QStringLiteral("pageNumberingController"));
    qRegisterMetaType<KXPageNumberConfig>("KXPageNumberConfig");
    qRegisterMetaType<KXDistance>("KXDistance");
}

void KXPageNumberingController::setModel(KXModel* model)
{
    if (model == myModel)
        return;
    if (myModel)
        disconnect(myModel, nullptr, this, nullptr);
    myModel = model;
    if (myModel) {
        connect(myModel, &KXModel::modelReset, this, &KXPageNumberingController::modelReset);
        connect(myModel, &KXModel::pageNumberingChanged, this, &KXPageNumberingController::modelReset);
    }
    updatePageNumberingConfigurations();
}

void KXPageNumberingController::modelReset()
{
    updatePageNumberingConfigurations();
}

void KXPageNumberingController::updatePageNumberingConfigurations()
{
    if (!myModel)
        return;
    const bool allowed = myModel->pageNumberingAllowed();
    emit pageNumberingAllowed(allowed);
    if (!allowed)
        return;
    emit pageNumberingBoundsChanged(myModel->pageNumberMinimumMargin());
    emit pageNumberingConfigChanged(myModel->pageNumberConfig());
}

void KXPageNumberingController::changePageNumbering(const KXPageNumberConfig& config)
{
    if (!myModel || KXApplicationController::instance()->currentModeID() != KXProgramModeEditor)
        return;
    // The panel reports a click on a position or on its check box twice
    // (the button switched off, then the one switched on; the text "%",
    // then the check): a configuration the product has already would be a
    // second undo step that changes nothing, so Ctrl+Z would seem to fail.
    if (config == myModel->pageNumberConfig())
        return;
    KXMacroListOfCommands macro(myModel);
    macro.add(new KXUndoCommandSetPageNumbering(myModel, config));
    macro.execute();
}
