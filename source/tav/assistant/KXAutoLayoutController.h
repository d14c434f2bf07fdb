#pragma once

#include <QObject>

class KXMacroListOfCommands;
class KXModel;
class KXPage;
class KXScene;

// The automatic layout of pages: while it is on, the photo areas of a
// page are arranged anew whenever photos are added to it.
class KXAutoLayoutController : public QObject
{
    Q_OBJECT

public:
    explicit KXAutoLayoutController(QObject* parent = nullptr);
    bool isActive() const { return myActive; }
    void setActive(bool active) { myActive = active; }
    // Arranges the photo areas of the page in rows and columns. The change
    // joins the given macro, or the one that is open, or is its own step.
    // The text names the layout to prefer; none lets the page decide.
    bool fire(KXPage* page, const QString& layoutName, KXMacroListOfCommands* macro, bool keepOrder);
    // Automatic layout arranges photo books, on double pages that can take photo areas.
    bool canWorkOnModel(const KXModel* model) const;
    bool canWorkOnThisScene(const KXScene* scene) const;
    // Switches automatic layout and keeps the choice in the editor settings.
    void activateAutoLayout(bool on);

signals:
    void layoutFired(KXPage* thePage);

private:
    // Off until the editor switches it on: a drop only fills the user's frames.
    bool myActive = false;
};
