#include "KXFotoEditorInterface.h"

#include "KXFotoEditorWidget.h"
#include "KXLogger.h"
#include "KXTransitionWidget.h"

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

void KXFotoEditorInterface::setEditor(KXFotoEditorWidget* editor)
{
    myEditor = editor;
    if (editor)
        connect(editor, &KXFotoEditorWidget::closing, this, &KXFotoEditorInterface::quitEditor);
}

KXFotoEditorWidget* KXFotoEditorInterface::editor() const
{
    return qobject_cast<KXFotoEditorWidget*>(myEditor.data());
}

void KXFotoEditorInterface::setTransitionWidget(KXTransitionWidget* widget)
{
    myTransitionWidget = widget;
}
