#include "KXPhotoFunController.h"

#include "KXDialogController.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXProject.h"
#include "KXScene.h"

KXPhotoFunController::KXPhotoFunController()
    : KXController(nullptr, "KXPhotoFunController"), myDialogController(new KXDialogController(this))
{
}

KXPhotoFunController::~KXPhotoFunController() = default;

void KXPhotoFunController::setModel(KXModel* model)
{
    if (myModel == model)
        return;
    if (myModel)
        myModel->deleteLater();
    myModel = model;
    if (model)
        model->setParent(this);
    myProject = model ? std::make_unique<KXProject>(model) : nullptr;
    emit modelChanged(model);
}

KXScene* KXPhotoFunController::currentScene() const
{
    return myModel && !myModel->scenes().isEmpty() ? myModel->scenes().first() : nullptr;
}

KXProject* KXPhotoFunController::project() const
{
    return myProject.get();
}

KXFotoSafeContainer* KXPhotoFunController::currentSafeContainer() const
{
    return nullptr;
}

void KXPhotoFunController::startAssistantFromEditor()
{
    KXLogger::instance()->legacyLog(QStringLiteral("FBA ACTION:start VALUE:editor"));
}

void KXPhotoFunController::selectAllAreas()
{
    emit allAreasSelected();
}

void KXPhotoFunController::restoreUIStatesForSelectedObjects()
{
}

QObject* KXPhotoFunController::subController(const char* name) const
{
    return findChild<QObject*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

void KXPhotoFunController::setAssistantRunning(bool running)
{
    if (running == myAssistantRunning)
        return;
    myAssistantRunning = running;
    emit assistantIsRunning(running);
}
