#pragma once

#include "KXFotoEditPool.h"
#include "KXSingleton.h"

#include <QObject>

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

signals:
    void enteringFotoEditor(const KXFotoEditPool& pool, int config);
    void leavingFotoEditor();

private:
    KXFotoEditorInterface() = default;
    bool myEditing = false;
};
