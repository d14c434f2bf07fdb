#pragma once

#include "KXDockWidgetManager.h"
#include "KXFotoEditPool.h"
#include "KXFotoEditorConfig.h"
#include "KXFotoEditorWidget.h"
#include "KXSingleton.h"
#include "KXTransitionWidget.h"

#include <QObject>
#include <QPointer>
#include <QSet>

class QDialog;

// Binds the embedded photo editor into the main window: shows it in place
// of the central widget with an animated transition and back, and restores
// what the window showed before (central widget, docks, title, modified
// mark); forwards the photos it edits, undo and redo; opens its large
// adventure view; marks photos as pre-booked.
class KXFotoEditorInterface : public QObject, public KXSingleton<KXFotoEditorInterface>
{
    Q_OBJECT
    friend class KXSingleton<KXFotoEditorInterface>;

public:
    void setEditor(KXFotoEditorWidget* editor);
    KXFotoEditorWidget* editor() const { return myEditor; }
    void setTransitionWidget(KXTransitionWidget* widget);
    void quitEditor();
    void initEditorMode();

signals:
    void fotoEdited(const KXFotoEditPoolItem& theFoto);
    void enteringFotoEditor();
    void leavingFotoEditor();
    // A pool whose current photo is a video: the video gets an area instead.
    void editExplorerVideo(const KXFoto& theVideo);

public slots:
    void gotoEditor(const KXFotoEditPool& theFotos, const KXFotoEditorConfig& theConfig);
    void exitEditor(const KXFoto& foto);
    void markPreBooked(const KXFoto& foto, bool preBooked);
    void startAdventureView(const KXFotoEditPool& theFotosToShow);
    bool isEditing() const { return myEditing; }
    void restorePreviousEditor();
    void exitEditorMode();
    void stopAdventureViewAndEditor();
    void undo();
    void redo();

private:
    KXFotoEditorInterface() = default;

    QPointer<KXFotoEditorWidget> myEditor;
    bool myEditing = false;
    QPointer<QWidget> myPreviousWidget;
    QPointer<KXTransitionWidget> myTransitionWidget;
    QSet<KXDockWidgetManager::DockWidgetType> myVisibleDockWidgets;
    QString myWindowTitle;
    bool myDetailsDockVisible = false;
    bool myWindowModified = false;
    QPointer<QDialog> myAdventureDialog;
};

// The photo editor widget is made by the application factory; this one
// has nothing left to do.
class KXFotoEditorFactory
{
public:
    void createFotoEditor() {}
};
