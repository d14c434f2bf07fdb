#include "KXPhotoFunController.h"

#include "KXAutoBookController.h"
#include "KXDialogController.h"
#include "KXPriceListDialogController.h"
#include "KXPageNavigationController.h"
#include "KXTemplateController.h"
#include "KXLogger.h"
#include "KXModel.h"
#include "KXProject.h"
#include "KXScene.h"

KXPhotoFunController::KXPhotoFunController()
    : KXController(nullptr, "KXPhotoFunController"), myDialogController(new KXDialogController(this)),
      myPageNavigation(new KXPageNavigationController(this)), myTemplateController(new KXTemplateController(this)),
      myAutoBookController(new KXAutoBookController(this))
{
    connect(myAutoBookController, &KXAutoBookController::assistantRunning, this,
            &KXPhotoFunController::setAssistantRunning);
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
    return myPageNavigation->currentScene();
}

void KXPhotoFunController::setInitialTilt(int angle)
{
    if (KXScene* scene = currentScene())
        scene->setTiltAngle(angle);
}

void KXPhotoFunController::showTakeATour()
{
    emit takeATourOffered();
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

void KXPhotoFunController::fotoEdited(const KXFoto&)
{
}

void KXPhotoFunController::checkUndoState()
{
    emit undoStateChanged();
}

void KXPhotoFunController::showPriceList()
{
    KXPriceListDialogController::instance()->showPriceList();
}
