#pragma once

#include "KXController.h"
#include "KXFotoModeStartParameter.h"
#include "KXSingleton.h"

#include <memory>

class KXFotoSafeContainer;

// The controller of the photo prints mode (8).
class KXFotoModeController : public KXController, public KXSingleton<KXFotoModeController>
{
    Q_OBJECT
    friend class KXSingleton<KXFotoModeController>;

public:
    ~KXFotoModeController() override;

    void setArticleClass(const KXFotoModeStartParameter& parameter) { myParameter = parameter; }
    KXFotoModeStartParameter startParameter() const { return myParameter; }
    // The safe container of the mode's photos, made on first use in a
    // folder of this run under the temporary folder.
    KXFotoSafeContainer* currentSafeContainer() const override;

public slots:
    void fotoEdited(const KXFoto& foto) { (void)foto; }

private:
    KXFotoModeController();
    KXFotoModeStartParameter myParameter;
    mutable std::unique_ptr<KXFotoSafeContainer> mySafeContainer;
};
