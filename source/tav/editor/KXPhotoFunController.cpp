#include "KXPhotoFunController.h"

#include "KXAutoBookController.h"
#include "KXDialogController.h"
#include "KXGraphicsPagesView.h"
#include "KXModelNull.h"
#include "KXUndoController.h"
#include "KXUndoControllerManager.h"
#include "KXWidgetNamingManager.h"
#include "KXPriceListDialogController.h"
#include "KXPageNavigationController.h"
#include "KXTemplateController.h"
#include "KXLogger.h"
#include "KXMainWindow.h"
#include "KXModelSaver.h"
#include "KXRequestDiskAccess.h"

#include <QDir>
#include <QStandardPaths>
#include "KXModel.h"
#include "KXProject.h"
#include "KXScene.h"

KXPhotoFunController::KXPhotoFunController()
    : KXController(nullptr, "KXPhotoFunController"), myNullModel(new KXModelNull(this)),
      myGraphicsPagesView(new KXGraphicsPagesView()), myDialogController(new KXDialogController(this)),
      myPageNavigation(new KXPageNavigationController(nullptr, this)), myTemplateController(new KXTemplateController(this)),
      myAutoBookController(new KXAutoBookController(this))
{
    connect(myAutoBookController, &KXAutoBookController::assistantRunning, this,
            &KXPhotoFunController::setAssistantRunning);
    setObjectName(QStringLiteral("KXPhotoFunControllerInstance"));
    KXWidgetNamingManager::markWithATypeName(myGraphicsPagesView, 7);
    connect(myPageNavigation, &KXPageNavigationController::selectAreas, this, &KXPhotoFunController::selectAreas);
    connect(myPageNavigation, &KXPageNavigationController::currentSceneChanged, myGraphicsPagesView,
            &KXGraphicsPagesView::setPageBundle);
}

KXModel* KXPhotoFunController::model() const
{
    return myModel ? myModel.data() : myNullModel;
}

bool KXPhotoFunController::hasProduct() const
{
    return !myModel.isNull();
}

KXAreaAbstract* KXPhotoFunController::activeArea() const
{
    return myGraphicsPagesView->activeArea();
}

KXPage* KXPhotoFunController::activePage() const
{
    return myGraphicsPagesView->activePage();
}

KXAreaAbstractList KXPhotoFunController::selectedAreas() const
{
    return myGraphicsPagesView->selectedAreas();
}

QList<KXPage*> KXPhotoFunController::visiblePages() const
{
    return myGraphicsPagesView->visiblePages();
}

KXUndoController* KXPhotoFunController::currentUndoController() const
{
    return KXUndoControllerManager::controller(model());
}

void KXPhotoFunController::undo()
{
    currentUndoController()->undo();
}

void KXPhotoFunController::redo()
{
    currentUndoController()->redo();
}

void KXPhotoFunController::clearUndoStack()
{
    currentUndoController()->clearUndoStack();
}

void KXPhotoFunController::selectAreas(const KXAreaAbstractList& theAreas)
{
    myGraphicsPagesView->selectAreas(theAreas);
}

void KXPhotoFunController::updateGraphicsPagesView()
{
    myGraphicsPagesView->rebuild();
}

KXPhotoFunController::~KXPhotoFunController() = default;

void KXPhotoFunController::setModel(KXModel* model)
{
    if (myModel == model)
        return;
    if (KXUndoController* old = currentUndoController())
        disconnect(old, nullptr, this, nullptr);
    if (myModel)
        myModel->deleteLater();
    myModel = model;
    if (model)
        model->setParent(this);
    myProject = model ? std::make_unique<KXProject>(model) : nullptr;
    KXUndoController* undo = currentUndoController();
    undo->setInstanceForTav();
    connect(undo, &KXUndoController::canUndoChanged, this, &KXPhotoFunController::canUndoChanged);
    connect(undo, &KXUndoController::canRedoChanged, this, &KXPhotoFunController::canRedoChanged);
    myPageNavigation->setModel(this->model());
    emit modelChanged(model);
    undo->checkState();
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
    currentUndoController()->checkState();
    emit undoStateChanged();
}

void KXPhotoFunController::showPriceList()
{
    KXPriceListDialogController::instance()->showPriceList();
}

bool KXPhotoFunController::save()
{
    if (!hasProduct())
        return false;
    if (myModel->file().isEmpty())
        return saveAs();
    QString error;
    if (!KXModelSaver::save(*myModel, myModel->file(), &error)) {
        KXRequest request;
        request.warning(KXRequest::attentionString(),
                        tr("Das Projekt konnte nicht gespeichert werden:\n%1").arg(error));
        return false;
    }
    myModel->setModified(false);
    KXMainWindow::instance()->setWindowModified(false);
    return true;
}

bool KXPhotoFunController::saveAs()
{
    if (!hasProduct())
        return false;
    const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                 .filePath(myModel->title() + QStringLiteral(".vbk"));
    QString path = KXRequestDiskAccess::instance()->getSaveFileName(0, tr("Projekte (*.vbk)"),
                                                                      tr("Projekt speichern"), proposed);
    if (path.isEmpty())
        return false;
    if (!path.toLower().endsWith(QLatin1String(".vbk")))
        path += QStringLiteral(".vbk");
    myModel->setFile(path);
    return save();
}
