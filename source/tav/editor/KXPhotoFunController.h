#pragma once

#include "KXAreaAbstract.h"
#include "KXAreaAbstractList.h"
#include "KXController.h"
#include "KXModel.h"
#include "KXProject.h"
#include "KXSingleton.h"

#include <QPointer>
#include <memory>

class KXAutoBookController;
class KXGraphicsPagesView;
class KXPage;
class KXUndoController;
class KXDialogController;
class KXPageNavigationController;
class KXTemplateController;
class KXScene;
class KXFotoSafeContainer;

// The editor controller: the product in use and the editor's sub-controllers.
class KXPhotoFunController : public KXController, public KXSingleton<KXPhotoFunController>
{
    Q_OBJECT
    friend class KXSingleton<KXPhotoFunController>;

public:
    // The edited product; a null product (no article, no pages) while none is open.
    KXModel* model() const;
    bool hasProduct() const;
    // Takes the product into the editor, which owns it from now on; none
    // goes back to the null product.
    void setModel(KXModel* model);
    KXGraphicsPagesView* graphicsPagesView() const;
    KXAreaAbstract* activeArea() const;
    KXPage* activePage() const;
    KXAreaAbstractList selectedAreas() const;
    QList<KXPage*> visiblePages() const;
    KXUndoController* currentUndoController() const;
    bool checkLeaveCondition(KXProgramModeAbstract* newMode) override;
    void prepareModus() override;
    void undo() override;
    void redo() override;
    KXScene* currentScene() const;
    KXProject* project() const override;
    KXFotoSafeContainer* currentSafeContainer() const override;
    KXDialogController* dialogController() const { return myDialogController; }
    KXPageNavigationController* pageNavigationController() const { return myPageNavigation; }
    KXTemplateController* templateController() const { return myTemplateController; }
    KXAutoBookController* autoBookController() const { return myAutoBookController; }
    // The double page the editor starts with is tilted by this angle.
    void setInitialTilt(int angle);
    // Offers the tour through the editor to a first-time user.
    void showTakeATour();

    // A sub-controller by its object name ("areaPositionController", ...);
    // none while that part of the editor is not built.
    QObject* subController(const char* name) const;
    int lastRaisedTabType() const { return myLastRaisedTabType; }
    void setLastRaisedTabType(int tabType) { myLastRaisedTabType = tabType; }

    bool isAssistantRunning() const { return myAssistantRunning; }
    void setAssistantRunning(bool running);
    void startAssistantFromEditor();
    void selectAllAreas();
    void restoreUIStatesForSelectedObjects();

public slots:
    void selectAreas(const KXAreaAbstractList& theAreas);
    void updateGraphicsPagesView();
    void clearUndoStack();
    // Saves the product to its project file; without one, asks for a name.
    bool save();
    bool saveAs();
    void fotoEdited(const KXFoto& foto);
    void checkUndoState();
    void showPriceList();

signals:
    void modelChanged(KXModel* model);
    void undoStateChanged();
    void assistantIsRunning(bool running);
    void updateEditorLayout();
    void allAreasSelected();
    void canUndoChanged(bool canUndo);
    void canRedoChanged(bool canRedo);
    void takeATourOffered();

private:
    KXPhotoFunController();
    ~KXPhotoFunController() override;

    KXModel* myNullModel;
    QPointer<KXModel> myModel;
    // The canvas moves into the editor's widget, which may go first.
    QPointer<QObject> myGraphicsPagesView;
    std::unique_ptr<KXProject> myProject;
    KXDialogController* myDialogController;
    KXPageNavigationController* myPageNavigation;
    KXTemplateController* myTemplateController;
    KXAutoBookController* myAutoBookController;
    bool myAssistantRunning = false;
    int myLastRaisedTabType = 0;
};
