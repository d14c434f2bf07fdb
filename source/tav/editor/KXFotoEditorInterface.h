#pragma once

#include "KXFotoEditPool.h"
#include "KXSingleton.h"

#include <QObject>
#include <QPointer>

class KXFotoEditorWidget;
class KXTransitionWidget;

// The binding of the embedded photo editor. Config 1 edits for a product,
// 2 for photo prints.
class KXFotoEditorInterface : public QObject, public KXSingleton<KXFotoEditorInterface>
{
    Q_OBJECT
    friend class KXSingleton<KXFotoEditorInterface>;

public:
    void gotoEditor(const KXFotoEditPool& pool, int config);
    bool isEditing() const { return myEditing; }
    void quitEditor();
    void setEditor(KXFotoEditorWidget* editor);
    KXFotoEditorWidget* editor() const;
    void setTransitionWidget(KXTransitionWidget* widget);

signals:
    void enteringFotoEditor(const KXFotoEditPool& pool, int config);
    void leavingFotoEditor();
    // A photo the editor has saved.
    void fotoEdited(const KXFoto& foto);

private:
    KXFotoEditorInterface() = default;
    bool myEditing = false;
    QPointer<QObject> myEditor;
    QPointer<QObject> myTransitionWidget;
};
