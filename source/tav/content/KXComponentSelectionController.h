#pragma once

#include "KXCheckDlpResult.h"
#include "KXJigType.h"
#include "KXSingleton.h"
#include "KXTabWidgetType.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>

class KXArticle;
class KXComponentSelectionWidget;
class KXModel;

// Decides for the product in the editor which tabs of the left dock are
// shown, enabled and raised, and asks on the thread pool whether theme
// contents exist for it, so that the themes tab appears when they do.
class KXComponentSelectionController : public QObject, public KXSingleton<KXComponentSelectionController>
{
    Q_OBJECT
    friend class KXSingleton<KXComponentSelectionController>;

public:
    KXComponentSelectionWidget* widget() const { return myWidget; }
    void setWidget(KXComponentSelectionWidget* theWidget);
    void setTabEnabled(const KXTabWidgetType& theTabType, bool enabled);
    void setTabVisible(const KXTabWidgetType& theTabType, bool visible);
    // An invalid tab type is ignored.
    void raise(const KXTabWidgetType& theTabType);
    // Adapts the tabs to a product; theJigs are the kinds of content it takes.
    void initWidget(const KXJigType& theJigs, KXModel* theModel);
    // The product handed over last.
    KXModel* model() const { return myModel; }
    KXTabWidgetType initialTab(bool showPhotos, bool themesAvailable, bool hasWallholders,
                               bool hasVariantTemplates) const;
    bool isJigEnabled(const KXJigType& theJigs, const KXArticle& theArticle, const KXJigType& theJigType) const;
    // Runs on the thread pool: reads only its arguments.
    KXCheckDlpResult checkJigAvailable(const KXArticle& theArticle, const KXJigType& theJigType,
                                       bool selectInitialTab) const;
    // Whether a theme check runs; for tests that wait for its answer.
    bool isCheckingJigAvailable() const { return myJigCheckWatcher->isRunning(); }

signals:
    void componentRaised(KXTabWidgetType theTabType);

protected slots:
    void checkJigAvailableIsDone();

private:
    KXComponentSelectionController();
    QPointer<KXComponentSelectionWidget> myWidget;
    QFutureWatcher<KXCheckDlpResult>* myJigCheckWatcher;
    QPointer<KXModel> myModel;
};
