#pragma once

#include "KXProgramModeAbstract.h"
#include "KXProgramModeID.h"

#include <QClipboard>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <memory>

class KXController;
class KXModeFactory;

// One program mode: its controller, its central widget (built on first use
// by its factory) and its window title.
class KXProgramMode : public KXProgramModeAbstract
{
    Q_OBJECT

public:
    explicit KXProgramMode(KXProgramModeID id);
    ~KXProgramMode() override;

    void setFactory(KXModeFactory* factory);
    void setCentralWidget(QWidget* widget) { myCentralWidget = widget; }
    void setWindowTitle(const QString& title) { myWindowTitle = title; }
    QString windowTitle() const { return myWindowTitle; }

    KXController* controller() const;
    KXControllerAbstract* abstractController() const { return KXProgramModeAbstract::controller(); }
    QWidget* centralWidget();
    void raiseCentralWidget();
    virtual bool enter();
    // Enters the mode again after a switch away from it failed: the user
    // never saw it go, so no mode change is logged.
    bool reenter();
    virtual bool leave(KXProgramMode* newMode);
    virtual bool checkLeaveCondition(KXProgramModeAbstract* newMode);
    void updateActionAccessibility();
    void hideDockWidgets();

    void clipboardCut();
    void clipboardCopy();
    void clipboardPaste();
    void clipboardContentChanged(QClipboard::Mode mode);

    QList<int> editorOnlyActions() const { return myMenuActionsWhichAreEnabledOnlyInEditor; }
    static void setMenuActionsWhichAreEnabledOnlyInEditor(const QList<int>& actionTypes);

public slots:
    bool changeTo();

signals:
    void aboutToShow();

private:
    // Owned by the main window's stack, which may go first.
    QPointer<QWidget> myCentralWidget;
    QString myWindowTitle;
    std::unique_ptr<KXModeFactory> myFactory;
    bool myReentering = false;

    static QList<int> myMenuActionsWhichAreEnabledOnlyInEditor;
};
