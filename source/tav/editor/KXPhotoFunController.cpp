#include "KXPhotoFunController.h"

#include "KXAutoBookController.h"
#include "KXDialogController.h"
#include "KXEditorSettings.h"
#include "KXStoryboardDockWidgetManager.h"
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
    KXGraphicsPagesView* canvas = graphicsPagesView();
    KXWidgetNamingManager::markWithATypeName(canvas, 7);
    connect(myPageNavigation, &KXPageNavigationController::selectAreas, this, &KXPhotoFunController::selectAreas);
    connect(myPageNavigation, &KXPageNavigationController::currentSceneChanged, canvas,
            &KXGraphicsPagesView::setPageBundle);
    connect(KXEditorSettings::instance(), &KXEditorSettings::enableGoldenSection, canvas,
            &KXGraphicsPagesView::setShowGoldenSection);
}

KXGraphicsPagesView* KXPhotoFunController::graphicsPagesView() const
{
    return qobject_cast<KXGraphicsPagesView*>(myGraphicsPagesView.data());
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
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->activeArea() : nullptr;
}

KXPage* KXPhotoFunController::activePage() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->activePage() : nullptr;
}

KXAreaAbstractList KXPhotoFunController::selectedAreas() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->selectedAreas() : KXAreaAbstractList();
}

QList<KXPage*> KXPhotoFunController::visiblePages() const
{
    KXGraphicsPagesView* canvas = graphicsPagesView();
    return canvas ? canvas->visiblePages() : QList<KXPage*>();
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
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->selectAreas(theAreas);
}

void KXPhotoFunController::updateGraphicsPagesView()
{
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->rebuild();
}

bool KXPhotoFunController::checkLeaveCondition(KXProgramModeAbstract*)
{
    // Changes must not be lost without the user's word.
    if (!hasProduct() || !model()->isModified())
        return true;
    KXRequest request;
    const QMessageBox::StandardButton answer = request.messageBox(
        KXRequest::attentionString(), tr("Möchten Sie die Änderungen an „%1“ speichern?").arg(model()->title()),
        QString(), QMessageBox::Question, QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel,
        QMessageBox::Save, nullptr, tr("Speichern"), tr("Nicht speichern"), tr("Abbrechen"),
        QStringLiteral("DlgSaveChanges"));
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

void KXPhotoFunController::prepareModus()
{
    KXStoryboardDockWidgetManager* storyboard = KXStoryboardDockWidgetManager::instance();
    storyboard->setVisible(true);
    storyboard->setStoryboardVisible(model()->scenes().size() > 1, model()->useTwoStoryBoards());
    storyboard->setLeaveEditorWidgetVisible(true);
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
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->setPageBundle(currentScene());
    connect(this->model(), &KXModel::modelChanged, this, [this] {
        if (KXMainWindow::exists())
            KXMainWindow::instance()->setWindowModified(this->model()->isModified());
    });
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
    if (KXGraphicsPagesView* canvas = graphicsPagesView())
        canvas->selectAllAreas();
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
