#include "KXMetaDataBackend.h"

#include "KXLoadableModule.h"

namespace {

const QString MODULE_FILE_NAME = QStringLiteral("libKXImageLoaderMetaData.so");
const char WITHOUT_IT[] = "photos' metadata are neither read nor written";
// Its address names this library's folder, where the module lies.
const char moduleAnchor = 0;

// The module's folder is searched once, with the first call of either.
const QString& modulePath()
{
    static const QString path = KXLoadableModule::find(MODULE_FILE_NAME, &moduleAnchor, WITHOUT_IT);
    return path;
}

template <typename Function>
Function moduleFunction(const char* symbol)
{
    const QString& path = modulePath();
    return path.isEmpty() ? nullptr : KXLoadableModule::function<Function>(path, symbol);
}

}

KXMetaDataBackend::Read KXMetaDataBackend::read()
{
    static const Read function = moduleFunction<Read>(READ_SYMBOL);
    return function;
}

KXMetaDataBackend::Write KXMetaDataBackend::write()
{
    static const Write function = moduleFunction<Write>(WRITE_SYMBOL);
    return function;
}
