#pragma once

#include "KXRange.h"

#include <QObject>
#include <QStringList>

class KXAutoBookNavigationBar;
class KXAutoBookProposalConfig;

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

    // The page count the user chose last while the assistant ran (0: none).
    int requestedPageCount() const { return myRequestedPageCount; }

public slots:
    void onTabClosed();
    // A page count chosen while the assistant runs becomes its book's.
    void onUserPageCountApply(int count);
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
    int myRequestedPageCount = 0;
};
