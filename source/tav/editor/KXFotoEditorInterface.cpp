#include "KXFotoEditorInterface.h"

#include "KXLogger.h"

void KXFotoEditorInterface::gotoEditor(const KXFotoEditPool& pool, int config)
{
    if (pool.isEmpty())
        return;
    myEditing = true;
    KXLogger::instance()->legacyLog(QStringLiteral("FOTOEDITOR ACTION:enter FOTOPOOLCOUNT:%1").arg(pool.size()));
    emit enteringFotoEditor(pool, config);
}

void KXFotoEditorInterface::quitEditor()
{
    if (!myEditing)
        return;
    myEditing = false;
    emit leavingFotoEditor();
}
