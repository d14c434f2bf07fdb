#include "KXMetaDataBackend.h"

#include "KXLoadableModule.h"

namespace {

const QString MODULE_FILE_NAME = QStringLiteral("libKXImageLoaderMetaData.so");
const char WITHOUT_IT[] = "photos' metadata are neither read nor written";
// Its address names this library's folder, where the module lies.
const char moduleAnchor = 0;

}

KXMetaDataBackend::Read KXMetaDataBackend::read()
{
    static const Read function = KXLoadableModule::function<Read>(MODULE_FILE_NAME, &moduleAnchor, READ_SYMBOL, WITHOUT_IT);
    return function;
}

KXMetaDataBackend::Write KXMetaDataBackend::write()
{
    static const Write function =
        KXLoadableModule::function<Write>(MODULE_FILE_NAME, &moduleAnchor, WRITE_SYMBOL, WITHOUT_IT);
    return function;
}
