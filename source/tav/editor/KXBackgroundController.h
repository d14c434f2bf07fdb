#pragma once

#include "KXConfiguredTemplate.h"
#include "KXFoto.h"
#include "KXGPXTrackSelection.h"
#include "KXLocrMapConfig.h"
#include "KXPageList.h"
#include "KXPhotoFunSubController.h"

#include <QPointer>

class KXAreaAbstract;
class KXPage;

// The editor's background commands: photos as backgrounds of a page, of
// a double page or of many pages, an image area moved into the
// background, alignment and quarter turns of a background photo, and
// removal of background templates and theme content. Each command is one
// undo step.
class KXBackgroundController : public KXPhotoFunSubController
{
    Q_OBJECT

public:
    explicit KXBackgroundController(QObject* parent = nullptr);
    KXPage* currentlyClickedPage() const { return myCurrentlyClickedPage; }

public slots:
    void setBackgroundFotoCurrentLeftPage(KXFoto theFoto);
    void setBackgroundFotoCurrentRightPage(KXFoto theFoto);
    void setBackgroundFotoCurrentPageBundle(KXFoto theFoto);
    void setBackgroundFotoAllLeftPages(KXFoto theFoto);
    void setBackgroundFotoAllRightPages(KXFoto theFoto);
    void setBackgroundFotoAllPageBundle(KXFoto theFoto);
    void currentImage2BackgroundLeft();
    void currentImage2BackgroundRight();
    void currentImage2BackgroundBoth();
    void alignBackgroundLeft();
    void alignBackgroundCenter();
    void alignBackgroundRight();
    void rotateBackgroundCW();
    void rotateBackgroundCCW();
    // A new legacy map as the background of the first, the last or both
    // visible pages, showing where the important photos were taken.
    void newLocrMapBackgroundLeft();
    void newLocrMapBackgroundRight();
    void newLocrMapBackgroundBoth();
    bool newLocrMapBackground(KXPage* thePage, bool theUseCompleteBundle);
    // The active legacy map goes into the background of the first, the
    // last or both visible pages.
    void currentLocrMap2BackgroundLeft();
    void currentLocrMap2BackgroundRight();
    void currentLocrMap2BackgroundBoth();
    // False when the active area is no legacy map or its background could
    // not be set; the map leaves its place only when it was.
    bool moveLocrAreaToBackground(KXPage* targetPage, bool useCompleteBundle);
    void removeThemeFullPageContentOnVisiblePages();
    void removeThemeFullPageContentOnVisiblePages(bool setDefaultTemplate);
    void removeBackgroundTemplateOnVisiblePages();
    bool removeActiveAreaFromPage();
    // The page under the pointer while a menu of the canvas is open;
    // null otherwise.
    void setCurrentlyClickedPage(KXPage* thePage);

signals:
    void templatesInBookChanged();

private:
    KXFoto checkedFoto(const KXFoto& foto) const;
    void setBackgroundFoto(KXPage* page, const KXFoto& foto, int position);
    void setBackgroundFotoToAllPages(const KXFoto& foto, int position);
    KXPageList targetPages(int position) const;
    void moveActiveImageToBackground(KXPage* page, int position, const QList<KXPage*>& acceptingPages);
    void alignBackground(int alignment);
    void rotateBackground(int angle);
    // Every page given back to its default background template, as one step.
    void resetBackgroundTemplates(const QList<KXPage*>& pages);
    bool runMacroSetLocrMapBackgroundArea(KXPage* page, const KXLocrMapConfig& config,
                                          const KXGPXTrackSelection& tracks, bool completeBundle);
    // The templates a page carries before it is designed (of the article of
    // the active page, else of the product).
    KXTemplateList findDefaultTemplates(KXPage* page) const;
    KXTemplateList findDefaultLayouts(KXPage* page) const;

    QPointer<KXPage> myCurrentlyClickedPage;
};
