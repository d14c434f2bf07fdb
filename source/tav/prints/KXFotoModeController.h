#pragma once

#include "KXController.h"
#include "KXFotoModeStartParameter.h"
#include "KXSingleton.h"

// The controller of the photo prints mode (8).
class KXFotoModeController : public KXController, public KXSingleton<KXFotoModeController>
{
    Q_OBJECT
    friend class KXSingleton<KXFotoModeController>;

public:
    void setArticleClass(const KXFotoModeStartParameter& parameter) { myParameter = parameter; }
    KXFotoModeStartParameter startParameter() const { return myParameter; }

public slots:
    void fotoEdited(const KXFoto& foto) { (void)foto; }

public:

private:
    KXFotoModeController() : KXController(nullptr, "KXFotoModeController") {}
    KXFotoModeStartParameter myParameter;
};
