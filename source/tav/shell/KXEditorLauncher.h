#pragma once

#include "KXConfiguredTemplate.h"
#include "KXEditorStartParameter.h"
#include "KXModelLoadMode.h"
#include "KXSingleton.h"
#include "KXSpotColor.h"

#include <QDomElement>
#include <QFileInfo>
#include <QObject>

class KXModel;
class KXModelDeco;
class KXProgressDialogController;
class KXProjectFileContent;
class KXResponsiveWait;
class KXScene;

// Puts a product into the editor: a new one from start parameters, an
// existing model, or a parsed project file.
class KXEditorLauncher : public QObject, public KXSingleton<KXEditorLauncher>
{
    Q_OBJECT
    friend class KXSingleton<KXEditorLauncher>;

public:
    void enterEditorMode(const KXEditorStartParameter& parameter);
    void enterEditorMode(KXModel* model, KXProgressDialogController* progress, const KXEditorStartParameter& parameter);
    void loadComplexProduct(const QFileInfo& file, const QDomElement& root, KXModelLoadMode mode);
    // The same from a file read in parts, the window answering meanwhile;
    // nothing is opened when the user gives the wait up.
    void loadComplexProduct(const QFileInfo& file, const KXProjectFileContent& content, KXModelLoadMode mode,
                            KXResponsiveWait* wait);

    KXModel* createModel(const KXEditorStartParameter& parameter);
    void applyProductVariant(KXModel* model, const QString& variant);
    // Sets the size of a wall-decor product when both sides are 0 or more.
    void applyCustomSize(KXModelDeco* model, const QSize& size);
    void applyVariantTemplate(KXModel* model);
    KXConfiguredTemplate findValidFrameTemplate(const KXEditorStartParameter& parameter) const;
    void applyTemplates(KXModel* model, const KXEditorStartParameter& parameter) const;
    void applySelectedAddOns(KXModel* model, const KXEditorStartParameter& parameter) const;
    void configurePhotoFunTabSelection(KXModel* model);
    void startDLP(const KXEditorStartParameter& parameter) const;
    void changeThemeToMatchProduct();
    QString modeLoadingCaption(const KXEditorStartParameter& parameter) const;
    void setSceneViewsVisible(KXScene* scene, bool visible) const;
    bool isAssistantRunning() const;

    // Reads the spot colour of a variant text (the last valid one wins).
    static KXSpotColor spotColorOfVariant(const QString& variant);

private:
    KXEditorLauncher() = default;
    // Puts a product just read from the file into the editor; with a wait
    // the window answers between the steps.
    void openLoadedProduct(KXModel* product, KXModelLoadMode mode, KXResponsiveWait* wait);
};
