/*
 * Looks for a module file beside the library that holds the anchor, then beside the program, loads
 * it and looks up a symbol in it. The one-step resolve runs find and passes its path to the other
 * resolve, so a file that is not there gives the one warning of find and no attempt to load.
 * Failures are reported as a warning and an empty result, not as an exception.
 */
#include "KXLoadableModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <dlfcn.h>

namespace {

// The folder of the library (or program) that holds the address.
QString folderHolding(const void* anchor)
{
    Dl_info info;
    // dladdr returns 0 for an address that lies in no loaded object. Such an anchor, or a null
    // one, gives no folder, and the search goes on with the program's folder alone.
    if (!anchor || dladdr(anchor, &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

QStringList searchFolders(const void* anchor)
{
    QStringList folders;
    const QString library = folderHolding(anchor);
    if (!library.isEmpty())
        folders << library;
    // applicationDirPath() needs the application object, so without one this folder is left out.
    const QString program = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    // With an anchor in the program itself both folders are the same; it is then searched, and
    // named in the warning, once.
    if (!program.isEmpty() && !folders.contains(program))
        folders << program;
    return folders;
}

}

QString KXLoadableModule::find(const QString& fileName, const void* anchor, const char* withoutIt)
{
    const QStringList folders = searchFolders(anchor);
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo::exists(path))
            return path;
    }
    qWarning("Module %s not found in %s; %s", qPrintable(fileName), qPrintable(folders.join(QStringLiteral(", "))),
             withoutIt);
    return QString();
}

QFunctionPointer KXLoadableModule::resolve(const QString& path, const char* symbol)
{
    // Never unloaded: what the module hands out (functions, threads of the
    // libraries it links) may live until the program ends.
    QLibrary library(path);
    // Has to come before load(), as QLibrary ignores hints set on a loaded library. The local
    // QLibrary object may go out of scope, since its destructor does not unload the module.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        qWarning("Module %s cannot be loaded: %s", qPrintable(path), qPrintable(library.errorString()));
        return nullptr;
    }
    const QFunctionPointer function = library.resolve(symbol);
    if (!function)
        qWarning("Module %s has no function %s", qPrintable(path), symbol);
    return function;
}

QFunctionPointer KXLoadableModule::resolve(const QString& fileName, const void* anchor, const char* symbol,
                                           const char* withoutIt)
{
    const QString path = find(fileName, anchor, withoutIt);
    return path.isEmpty() ? nullptr : resolve(path, symbol);
}
