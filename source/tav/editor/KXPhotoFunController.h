#pragma once

#include "KXController.h"
#include "KXModel.h"
#include "KXProject.h"
#include "KXSingleton.h"

#include <QPointer>
#include <memory>

class KXDialogController;
class KXScene;
class KXFotoSafeContainer;

// The editor controller: the product in use and the editor's sub-controllers.
class KXPhotoFunController : public KXController, public KXSingleton<KXPhotoFunController>
{
    Q_OBJECT
    friend class KXSingleton<KXPhotoFunController>;

public:
    KXModel* model() const { return myModel; }
    // Takes the product into the editor; the editor owns it from now on.
    void setModel(KXModel* model);
    KXScene* currentScene() const;
    KXProject* project() const override;
    KXFotoSafeContainer* currentSafeContainer() const override;
    KXDialogController* dialogController() const { return myDialogController; }

    bool isAssistantRunning() const { return myAssistantRunning; }
    void startAssistantFromEditor();
    void selectAllAreas();
    void restoreUIStatesForSelectedObjects();

signals:
    void modelChanged(KXModel* model);
    void allAreasSelected();

private:
    KXPhotoFunController();
    ~KXPhotoFunController() override;

    QPointer<KXModel> myModel;
    std::unique_ptr<KXProject> myProject;
    KXDialogController* myDialogController;
    bool myAssistantRunning = false;
};
