#pragma once

#include "KXSingleton.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class KXFirstPaintWatcher;
class QWidget;

// Builds the editor's docks after the start page has been painted, not
// before it: the start page shows none of them. One dock per turn of the
// event loop, so that no single block of the window grows; at once where
// the program needs them sooner (entering a mode other than the start
// page, putting a product into the editor, the window menu).
class KXEditorDockBuilder : public QObject, public KXSingleton<KXEditorDockBuilder>
{
    Q_OBJECT
    friend class KXSingleton<KXEditorDockBuilder>;

public:
    using Step = std::function<void()>;

    // The docks of a newly built window, one step each in the order the
    // window stacks them. What an earlier window still had to build is
    // built first, at once.
    void setSteps(const QList<Step>& steps);
    // Starts building once the page has been painted the first time; with
    // no page, in the next turn of the event loop.
    void buildAfterFirstPaint(QWidget* page);
    int stepsBuilt() const { return myNextStep; }
    bool isBuilt() const { return myNextStep >= mySteps.size(); }

    // Builds the next dock now, for one who keeps the window answering
    // between the docks himself; nothing when everything is built.
    void buildOneStep();

public slots:
    // Builds what is left, now; nothing when everything is built.
    void ensureBuilt();

private:
    KXEditorDockBuilder();
    void buildNextStep();

    QList<Step> mySteps;
    int myNextStep = 0;
    QTimer myTurn;
    QPointer<KXFirstPaintWatcher> myWatcher;
};
