/*
 * Looks up the face module's two functions on first use and passes the questions on to them. If
 * the module or a function cannot be found, its pointer stays null and callers get false or an
 * empty list instead of an error.
 */
#include "KXFaceDetector.h"

#include "KXFaceDetectorBackend.h"
#include "KXLoadableModule.h"

namespace {

const QString MODULE_FILE_NAME = QStringLiteral("libKXAssistantFaces.so");
const char WITHOUT_IT[] = "no faces are found";
// Its address names this library's folder, where the module lies.
const char moduleAnchor = 0;

// Loaded with the first question, once for all threads.
struct FaceModule
{
    KXFaceDetectorBackend::IsAvailable isAvailable = nullptr;
    KXFaceDetectorBackend::Detect detect = nullptr;
};

const FaceModule& faceModule()
{
    // The language runs a static's initialiser once, even when several threads arrive together. A
    // failed load is kept as well and not tried again.
    static const FaceModule module = [] {
        FaceModule loaded;
        const QString path = KXLoadableModule::find(MODULE_FILE_NAME, &moduleAnchor, WITHOUT_IT);
        if (path.isEmpty())
            return loaded;
        loaded.isAvailable = KXLoadableModule::function<KXFaceDetectorBackend::IsAvailable>(
            path, KXFaceDetectorBackend::IS_AVAILABLE_SYMBOL);
        loaded.detect = KXLoadableModule::function<KXFaceDetectorBackend::Detect>(path, KXFaceDetectorBackend::DETECT_SYMBOL);
        return loaded;
    }();
    return module;
}

}

bool KXFaceDetector::isAvailable()
{
    const FaceModule& module = faceModule();
    // Both pointers are tested before the call, so true also means that detect has a function to
    // call.
    return module.isAvailable && module.detect && module.isAvailable();
}

QVector<QRectF> KXFaceDetector::detect(const QImage& image)
{
    QVector<QRectF> faces;
    if (const KXFaceDetectorBackend::Detect detectInto = faceModule().detect)
        detectInto(image, &faces);
    return faces;
}
