#include "KXWebEngineModule.h"

#include "KXLoadableModule.h"
#include "KXWebEngineSandbox.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// Qt's own set-up of the context all others share (the one that
// Qt::AA_ShareOpenGLContexts makes when the application object is built)
// hands it over through this function of Qt GUI.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

// The module's target name in this folder's CMakeLists.txt.
const QString KXWebEngineModule::DEFAULT_FILE_NAME = QStringLiteral("libKXGUIWidgetsWebEngine.so");

namespace {

struct KXWebEngineModuleState
{
    QString fileName = KXWebEngineModule::DEFAULT_FILE_NAME;
    KXWebViewBackend::Factory factory = nullptr;
};

KXWebEngineModuleState& moduleState()
{
    static KXWebEngineModuleState state;
    return state;
}

// The web engine draws its pages in an OpenGL context shared with the
// widgets'. Made here, before the engine loads, and not at the program's
// start: a run that shows no page never starts OpenGL (the software
// renderer alone takes a fifth of a start). Windows made from now on may
// hold OpenGL content (the program starts with raster windows only,
// initOSPreUI). Without a context (no OpenGL) the engine draws without it.
void shareOpenGLContexts()
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, false);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    if (!context->create()) {
        delete context;
        return;
    }
    qt_gl_set_global_share_context(context);
    QObject::connect(context, &QObject::destroyed, [] { qt_gl_set_global_share_context(nullptr); });
}

} // namespace

KXWebViewBackend* KXWebEngineModule::createBackend(QWidget* parent, KXWebViewBackend::CertificatePolicy policy)
{
    const KXWebViewBackend::Factory create = factory();
    return create ? create(parent, policy) : nullptr;
}

void KXWebEngineModule::setFileName(const QString& fileName)
{
    KXWebEngineModuleState& state = moduleState();
    state.fileName = fileName.isEmpty() ? DEFAULT_FILE_NAME : fileName;
    state.factory = nullptr;
}

KXWebViewBackend::Factory KXWebEngineModule::factory()
{
    KXWebEngineModuleState& state = moduleState();
    if (state.factory)
        return state.factory;
    const QString path = KXLoadableModule::find(state.fileName, &DEFAULT_FILE_NAME, "web pages cannot be shown");
    if (path.isEmpty())
        return nullptr;
    shareOpenGLContexts();
    KXWebEngineSandbox::logWhenSwitchedOff();
    state.factory = reinterpret_cast<KXWebViewBackend::Factory>(
        KXLoadableModule::resolve(path, KXWebViewBackend::FACTORY_SYMBOL));
    return state.factory;
}
