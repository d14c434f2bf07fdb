#pragma once

#include "KXArticle.h"
#include "KXDesignStyle.h"
#include "KXFoto.h"
#include "KXGeoPositionRect.h"
#include "KXMoney.h"
#include "KXOsmMapStyle.h"
#include "KXPageCountOrganization.h"
#include "KXRange.h"
#include "KXSpotColor.h"
#include "KXTabWidgetType.h"

#include <QObject>
#include <QStringList>

class KXAutoBookCentralWidget;
class KXAutoBookNavigationBar;
class KXAutoBookProposalConfig;
class KXAutoBookScreenImages;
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
    // The spot colour the assistant's user chose for the book; none at first.
    KXSpotColor preselectedSpotColor() const { return myPreselectedSpotColor; }
    void setPreselectedSpotColor(const KXSpotColor& color) { myPreselectedSpotColor = color; }
    // The assistant's screens start and end its run.
    void setRunning(bool running);
    // Readies the assistant for the edited product; refused while it runs
    // and for products other than photo books. The run starts when the
    // editor announces where it was invoked from.
    bool initProduct(const KXArticle& article, int usedPages, const KXDesignElementID& designElementId);
    int initialUsedPages() const { return myInitialUsedPages; }
    KXDesignElementID initialDesignElementId() const { return myInitialDesignElement; }
    // Builds a book proposal from the photos of the configured folders.
    void createProposal(const KXAutoBookProposalConfig& config);
    // Listeners follow the assistant's screens; a listener that goes first takes itself off.
    void addAutoBookStateListener(KXAutoBookStateListenerAbstract* listener);
    void removeAutoBookStateListener(KXAutoBookStateListenerAbstract* listener) { myStateListeners.removeAll(listener); }
    QList<KXAutoBookStateListenerAbstract*> autoBookStateListeners() const { return myStateListeners; }

    // Starts the controller once, when the editor's widget is built.
    void run();
    bool hasRun() const { return myHasRun; }
    bool isAssistantRunning() const { return myRunning; }
    bool userWantsLandMap() const { return myUserWantsLandMap; }
    void setCentralWidget(KXAutoBookCentralWidget* widget);
    KXAutoBookCentralWidget* centralWidget() const { return myCentralWidget; }
    void setScreenImages(KXAutoBookScreenImages* screen);
    KXAutoBookScreenImages* screenImages() const { return myScreenImages; }
    // The price-list hint under the assistant's preview.
    void updateSmallPrintedText();
    // The book's price as it is now (pages and spot colour), announced through bookPriceChanged.
    void updateBookPrice();
    // The page count the user chose last while the assistant ran (0: none).
    int requestedPageCount() const { return myRequestedPageCount; }
    KXDesignStyle bookDesignStyle() const { return myBookStyle; }
    // The photos the assistant's book is made of.
    KXFotoList bookFotos() const { return myBookFotos; }
    // The left-dock tab handed over by the editor last while the assistant ran.
    KXTabWidgetType raisedTab() const { return myRaisedTab; }
    // The user confirmed quitting the running assistant: leaving the editor asks no more.
    bool isQuitUserConfirmed() const { return myQuitUserConfirmed; }
    void setQuitUserConfirmed(bool confirmed) { myQuitUserConfirmed = confirmed; }
    // The usage line of the way the running assistant was left.
    void logLeaving(const QString& reason, bool value) const;

public slots:
    void onTabClosed();
    // While the assistant runs the editor hands it every raised left-dock tab.
    void onTabRaise(const KXTabWidgetType& tab) { myRaisedTab = tab; }
    // A page count chosen while the assistant runs becomes its book's.
    void onUserPageCountApply(int count);
    void onUserIsChangingPageCount(int count);
    void onUserAddLocrMapChange(bool wanted);
    void onOsmStyleSelected(const KXOsmMapStyle& style) { myMapStyle = style; }
    void OnGeoPositionOverrideSelected(const KXGeoPositionRect& region) { myMapRegion = region; }
    void onUseGeoDataFromPhotos(bool use) { myUseGeoDataFromPhotos = use; }
    // Nothing was added: the screen says why instead of silently doing nothing.
    void onTriedToAddZeroFotoList();
    // While the assistant runs, the style becomes its book's; otherwise nothing.
    void onDesignStyleDropped(const KXDesignStyle& style, const KXSpotColor& spotColor);
    void onTabVisibilityChange(bool visible);
    // Photos added while the assistant runs go into its book, as one undo
    // step of the edited product; an empty list does nothing.
    void onAddFotos(const KXFotoList& fotos);
    // Another product in the editor: its book starts without photos.
    void forgetBookFotos() { myBookFotos.clear(); }
    // Quits the run as if the user cancelled it.
    void onPleaseQuitAssistant();

signals:
    void fotoSourceDockExpanded();
    void screenImagesViewClosed();
    void lastNextClicked();
    void assistantTabFotosActive(bool active);
    void assistantRunning(bool running);
    void proposalRequested(const QStringList& sourcePaths);
    void fotosTabFotosVisibilityChanged(bool visible);
    void usedFotosCountUpdatedOrIncreased(int used, int available);
    void usedVideosCountChanged(int used, int available, int maximum, const QString& hint);
    void userWantsGeoMapInFotoBook(bool wanted);
    void zeroFotosAdded();
    void styleChanged(const KXDesignElementID& style);
    void bookPriceChanged(const KXMoney& price);
    // The editor highlights the areas printed in the spot colour for so many milliseconds.
    void pleaseAnimateSpotColor(int milliseconds);
    void aboutToStartAssistant();
    void aboutToLeaveAssistant();
    // The run has ended and the editor has its pages back.
    void assistantLeft();
    void assistantLeftForWelcomePage();
    void invokedFromEditorNewProposal();
    void invokedFromSplitPage();
    void pleaseCollapseStoryBoard();
    void pleaseRaiseTab(const KXTabWidgetType& tab);
    void defaultStyleApplied(const KXDesignElementID& style);
    void usedFotosCountChanged(int count);
    void pageCountChangedInModelNotify(int count, bool valid);
    void bookPriceHumanReadbleHasCahnged(const QString& price);
    void pageCountOrganizationChanged(const KXPageCountOrganization& organization);
    void modelHasGeoPositions(bool has);
    void activateLandMapsOption(bool active);

private:
    KXAutoBookNavigationBar* myNavigationBar = nullptr;
    bool myRunning = false;
    KXSpotColor myPreselectedSpotColor;
    int myRequestedPageCount = 0;
    bool myHasRun = false;
    KXDesignStyle myBookStyle;
    KXAutoBookCentralWidget* myCentralWidget = nullptr;
    KXAutoBookScreenImages* myScreenImages = nullptr;
    QList<KXAutoBookStateListenerAbstract*> myStateListeners;
    KXFotoList myBookFotos;
    KXTabWidgetType myRaisedTab;
    int myInitialUsedPages = 0;
    KXDesignElementID myInitialDesignElement;
    bool myQuitUserConfirmed = false;
    bool myUserWantsLandMap = false;
    KXOsmMapStyle myMapStyle;
    KXGeoPositionRect myMapRegion;
    bool myUseGeoDataFromPhotos = true;
};
