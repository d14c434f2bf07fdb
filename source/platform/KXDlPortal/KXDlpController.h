#pragma once

#include "KXArticle.h"
#include "KXCategorization.h"
#include "KXCheckDlpResult.h"
#include "KXDesignElementID.h"
#include "KXDlpType.h"
#include "KXJigType.h"
#include "KXThematicCategory.h"
#include "KXSingleton.h"
#include "KXTabWidgetType.h"

#include <QAtomicInt>
#include <QMutex>
#include <QObject>
#include <QSet>

class QWidget;

// The download portal: fetches the description of design styles
// ("<server>/styles.json?ids=a,b") into the writable resource folder.
//
// Without a portal server the bundled templates stand for the portal's
// designs: templates hidden from the lists (not "visible in list") are the
// designs still to be downloaded (but for the later templates of a
// bundle). A kind is known and available while the bundled set holds such
// designs of it; "downloading more" shows them.
class KXDlpController : public QObject, public KXSingleton<KXDlpController>
{
    Q_OBJECT
    friend class KXSingleton<KXDlpController>;

public:
    bool downloadStyleJSON(const QSet<KXDesignElementID>& ids);
    // Offers the portal's additional designs for the article, when it has any.
    bool startDlpIfAvailable(const KXArticle& article, int dlpType, const QString& variant);
    // May be called from any thread.
    KXCheckDlpResult dlpTypeAvailable(const KXArticle& article, KXDlpType type, bool selectInitialTab,
                                      const QString& variant);
    // The same for the portal's kind of a jig type (KXJigTypeInfo::dlpType);
    // no kind of the portal (0) is known and not available. Reads only its
    // arguments and the portal's catalogue under its lock: any thread may ask.
    KXCheckDlpResult checkJigAvailableInDLP(const KXArticle& article, const KXJigType& jigType,
                                            bool selectInitialTab);
    // For tests: the next checks answer "not known", as a portal that has
    // not yet loaded its catalogue does.
    void answerNotKnownTimes(int count) { myNotKnownAnswers.storeRelease(count); }
    int checksAnswered() const { return myChecksAnswered.loadAcquire(); }

public slots:
    void startDownloadMore(QWidget* theParent, KXArticle theArticle, KXDlpType theAddOnDownloadType,
                           KXThematicCategory theCategory, KXCategorization theCategorization,
                           bool theShowCloseButtonOnly);

signals:
    void styleJSONDownloaded(bool success);
    // The portal was closed on a choice that belongs to a left-dock tab.
    void raiseComponentsTab(const KXTabWidgetType& theTabWidgetType);
    void dlpDialogFinished();

private:
    KXDlpController();
    QAtomicInt myNotKnownAnswers;
    QAtomicInt myChecksAnswered;
    QMutex myCatalogueMutex;
};
