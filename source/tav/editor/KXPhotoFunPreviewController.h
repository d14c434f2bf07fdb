#pragma once

#include "KXSingleton.h"

#include <QObject>

// The live preview of the product being edited.
class KXPhotoFunPreviewController : public QObject, public KXSingleton<KXPhotoFunPreviewController>
{
    Q_OBJECT
    friend class KXSingleton<KXPhotoFunPreviewController>;

private:
    KXPhotoFunPreviewController() { setObjectName(QStringLiteral("KXPhotoFunPreviewController")); }
};
