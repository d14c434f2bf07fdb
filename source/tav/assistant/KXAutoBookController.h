#pragma once

#include "KXRange.h"

#include <QObject>
#include <QStringList>

class KXAutoBookNavigationBar;
class KXAutoBookProposalConfig;
class KXAutoBookStateListenerAbstract;

// The book assistant's controller, owned by the editor controller.
class KXAutoBookController : public QObject
{
    Q_OBJECT

public:
    explicit KXAutoBookController(QObject* parent = nullptr);

    // How many photos the ranking may put on one page.
    static const KXRealRange myFotosPerPageRange;

    void setSuperNavigationBar(KXAutoBookNavigationBar* bar) { myNavigationBar = bar; }
    KXAutoBookNavigationBar* superNavigationBar() const { return myNavigationBar; }
    bool isRunning() const { return myRunning; }
    // Builds a book proposal from the photos of the configured folders.
    void createProposal(const KXAutoBookProposalConfig& config);
    // Listeners follow the assistant's screens; a listener that goes first takes itself off.
    void addAutoBookStateListener(KXAutoBookStateListenerAbstract* listener);
    void removeAutoBookStateListener(KXAutoBookStateListenerAbstract* listener) { myStateListeners.removeAll(listener); }
    QList<KXAutoBookStateListenerAbstract*> autoBookStateListeners() const { return myStateListeners; }

public slots:
    void onTabClosed();
    void onTabVisibilityChange(bool visible);

signals:
    void fotoSourceDockExpanded();
    void screenImagesViewClosed();
    void lastNextClicked();
    void assistantTabFotosActive(bool active);
    void assistantRunning(bool running);
    void proposalRequested(const QStringList& sourcePaths);

private:
    KXAutoBookNavigationBar* myNavigationBar = nullptr;
    bool myRunning = false;
    QList<KXAutoBookStateListenerAbstract*> myStateListeners;
};
