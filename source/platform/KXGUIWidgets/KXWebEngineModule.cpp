#include "KXWebEngineModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QOpenGLContext>
#include <QStringList>
#include <QSurfaceFormat>
#include <dlfcn.h>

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

// The folder of the library this code was linked into.
QString folderOfThisLibrary()
{
    Dl_info info;
    if (dladdr(&KXWebEngineModule::DEFAULT_FILE_NAME, &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

QStringList searchFolders()
{
    QStringList folders;
    const QString library = folderOfThisLibrary();
    if (!library.isEmpty())
        folders << library;
    const QString program = QCoreApplication::applicationDirPath();
    if (!program.isEmpty() && !folders.contains(program))
        folders << program;
    return folders;
}

// The web engine draws its pages in an OpenGL context shared with the
// widgets'. Made here, before the engine loads, and not at the program's
// start: a run that shows no page never starts OpenGL (the software
// renderer alone takes a fifth of a start). Without a context (no OpenGL)
// the engine draws without it.
void shareOpenGLContexts()
{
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
    const QStringList folders = searchFolders();
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(state.fileName);
        if (!QFileInfo::exists(path))
            continue;
        shareOpenGLContexts();
        // Never unloaded: the engine's threads live until the program ends.
        QLibrary library(path);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        state.factory = reinterpret_cast<KXWebViewBackend::Factory>(library.resolve(KXWebViewBackend::FACTORY_SYMBOL));
        if (state.factory)
            return state.factory;
        qWarning("Web engine module %s cannot be loaded: %s", qPrintable(path), qPrintable(library.errorString()));
        return nullptr;
    }
    qWarning("Web engine module %s not found in %s; web pages cannot be shown", qPrintable(state.fileName),
             qPrintable(folders.join(QStringLiteral(", "))));
    return nullptr;
}
