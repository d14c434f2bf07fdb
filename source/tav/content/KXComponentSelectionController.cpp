/*
 * Works out from the product's article which tabs to show and which to raise. initWidget() settles
 * what can be answered at once and starts a theme check on the thread pool;
 * checkJigAvailableIsDone() then shows or hides tab 4 and may choose the initial tab again. The
 * check's result carries the article and the wish to select a tab, so the answer does not depend
 * on the model still being there. Without a widget the tab calls do nothing.
 */
#include "KXComponentSelectionController.h"

#include "KXAppearanceConfig.h"
#include "KXArticleVariants.h"
#include "KXComponentSelectionWidget.h"
#include "KXDlpController.h"
#include "KXModel.h"
#include "KXModelDeco.h"
#include "KXTemplateRegistry.h"

#include <QtConcurrent/QtConcurrentRun>

namespace {
const KXArticleClass PHOTO_BOOKS(1);
const KXArticleClass CLASS_4(4);
const KXArticleClass CLASS_6(6);
const int THEME_CONTENTS = 4;

bool hasWallholders(const KXArticle& article)
{
    return KXTemplateRegistry::instance()->hasWallholderCategories(article);
}
}

// The watcher belongs to the controller and delivers finished() through the controller's event
// loop, so the answer may touch the widget although the check ran on another thread.
KXComponentSelectionController::KXComponentSelectionController()
    : myJigCheckWatcher(new QFutureWatcher<KXCheckDlpResult>(this))
{
    connect(myJigCheckWatcher, &QFutureWatcher<KXCheckDlpResult>::finished, this,
            &KXComponentSelectionController::checkJigAvailableIsDone);
}

void KXComponentSelectionController::setWidget(KXComponentSelectionWidget* theWidget)
{
    // The old widget has to be cut off first, otherwise its raised signal would still be passed on
    // as componentRaised.
    if (myWidget)
        disconnect(myWidget, nullptr, this, nullptr);
    myWidget = theWidget;
    if (myWidget)
        connect(myWidget, &KXOutlookTabWidget::raised, this, &KXComponentSelectionController::componentRaised);
}

void KXComponentSelectionController::setTabEnabled(const KXTabWidgetType& theTabType, bool enabled)
{
    if (myWidget)
        myWidget->setTabEnabled(theTabType, enabled);
}

void KXComponentSelectionController::setTabVisible(const KXTabWidgetType& theTabType, bool visible)
{
    if (myWidget)
        myWidget->setTabVisible(theTabType, visible);
}

void KXComponentSelectionController::raise(const KXTabWidgetType& theTabType)
{
    if (myWidget && theTabType.isValid())
        myWidget->raise(theTabType);
}

// The order of the tests is the priority: wallholders, variant templates, photos, themes, then tab
// 1. With photos and themes both true the answer is 6, so themes count only where photos are not
// wanted.
KXTabWidgetType KXComponentSelectionController::initialTab(bool showPhotos, bool themesAvailable,
                                                           bool hasWallholders, bool hasVariantTemplates) const
{
    if (hasWallholders)
        return KXTabWidgetType(10);
    if (hasVariantTemplates)
        return KXTabWidgetType(19);
    if (showPhotos)
        return KXTabWidgetType(6);
    if (themesAvailable)
        return KXTabWidgetType(4);
    return KXTabWidgetType(1);
}

// theJigs is a bit mask and matters for class 6 alone. With theJigs = 10 such a product gets kind
// 8 (10 & 8 = 8) but not kind 16 (10 & 16 = 0), provided the article supports the kind at all.
bool KXComponentSelectionController::isJigEnabled(const KXJigType& theJigs, const KXArticle& theArticle,
                                                  const KXJigType& theJigType) const
{
    if (!theArticle.supportsJigType(theJigType))
        return false;
    // Products of class 6 offer only the kinds their pages take.
    if (theArticle.hasArticleClass(CLASS_6))
        return (theJigs & theJigType) != 0;
    return true;
}

void KXComponentSelectionController::initWidget(const KXJigType& theJigs, KXModel* theModel)
{
    // Stored before the check for a widget, so that model() answers even when no tabs can be set.
    myModel = theModel;
    if (!myWidget || !theModel)
        return;
    const KXArticle article = theModel->article();
    const bool notClass6 = !article.hasArticleClass(CLASS_6);
    const bool class4 = article.hasArticleClass(CLASS_4);
    auto* deco = qobject_cast<KXModelDeco*>(theModel);
    // A valid custom size rules out frames, styles, book templates and the theme check.
    const bool noCustomSize = !(deco && deco->customSize().isValid());
    const bool en8 = isJigEnabled(theJigs, article, 8);
    const bool en16 = isJigEnabled(theJigs, article, 16);
    const bool en1 = isJigEnabled(theJigs, article, 1);
    const bool en2 = isJigEnabled(theJigs, article, 2);

    bool checkThemes = false;
    // The kinds decide only for a class 6 product that is not also in class 4; for others the
    // first two terms already hold.
    if (!article.hasArticleClass(PHOTO_BOOKS) && noCustomSize && article.contentAllowedOnPage(0))
        checkThemes = class4 || notClass6 || (theJigs & THEME_CONTENTS) != 0;

    KXTemplateRegistry* templates = KXTemplateRegistry::instance();
    const KXTemplateContext context(article, 8, KXArticleVariants());
    const bool hasFrames = noCustomSize && templates->hasFrameCategories(context);
    const bool wallholders = hasWallholders(article);
    const bool showStyles = noCustomSize && article.hasArticleClass(PHOTO_BOOKS);
    const bool showBookTemplates = showStyles && KXAppearanceConfig::instance()->allowTargetDesignStyleDialog();
    const bool hasPictureBox = article.hasVariantWithKey(KXArticleVariants::pictureBoxKeyName());

    myWidget->setVisible(true);
    // Pairs of tab type and visibility. Tab 4 starts hidden and appears only when the theme check
    // says so; tabs 6, 20 and 21 are not listed and keep their state.
    const QList<QPair<int, bool>> visibility = {{3, en1},         {4, false},           {5, en2},
                                                {1, en8},         {2, en16},            {7, hasFrames},
                                                {8, false},       {9, false},           {10, wallholders},
                                                {11, showStyles}, {18, showBookTemplates}, {19, hasPictureBox}};
    bool changed = false;
    // The |= calls setTabVisible() for each tab, where || would stop calling it after the first
    // change.
    for (const QPair<int, bool>& tab : visibility)
        changed |= myWidget->setTabVisible(KXTabWidgetType(tab.first), tab.second);
    if (showStyles)
        myWidget->setTabEnabled(KXTabWidgetType(11), true);
    if (showBookTemplates)
        myWidget->setTabEnabled(KXTabWidgetType(18), true);
    // Without a change the tab the user is on stays raised. Themes are passed as unavailable
    // because their check has not answered yet.
    if (changed) {
        raise(KXTabWidgetType(6));
        raise(initialTab(notClass6, false, wallholders, hasPictureBox));
    }
    if (checkThemes) {
        // Only the newest check's answer counts.
        const QFuture<KXCheckDlpResult> check =
            QtConcurrent::run(this, &KXComponentSelectionController::checkJigAvailable, article, THEME_CONTENTS, changed);
        // A new future replaces the watched one. An earlier check still runs to its end, but its
        // answer no longer reaches checkJigAvailableIsDone().
        if (check != myJigCheckWatcher->future())
            myJigCheckWatcher->setFuture(check);
    }
}

KXCheckDlpResult KXComponentSelectionController::checkJigAvailable(const KXArticle& theArticle,
                                                                   const KXJigType& theJigType,
                                                                   bool selectInitialTab) const
{
    // The product's own templates answer without the portal.
    if (KXTemplateRegistry::instance()->productHasJigType(theArticle, theJigType)) {
        return KXCheckDlpResult(theArticle, KXJigTypeInfo::dlpType(theJigType), KXDecision::fromBool(true),
                                selectInitialTab, KXCategorization());
    }
    return KXDlpController::instance()->dlpTypeAvailable(theArticle, KXJigTypeInfo::dlpType(theJigType),
                                                         selectInitialTab, QString());
}

// Takes the article from the result, since myModel may have changed or gone while the check ran.
void KXComponentSelectionController::checkJigAvailableIsDone()
{
    const KXCheckDlpResult result = myJigCheckWatcher->result();
    const KXArticle article = result.article();
    const bool available = result.isAvailable();
    const bool hasVariants = KXTemplateRegistry::instance()->productHasJigType(article, 8192);
    const bool changed = myWidget && myWidget->setTabVisible(KXTabWidgetType(4), available);
    // The flag is the changed value from initWidget(), so the choice made there is repeated with
    // the themes known. Tab 4 can win only for class 6 without wallholders and variant templates,
    // as photos come before it otherwise.
    if (result.selectInitialTab() || changed)
        raise(initialTab(!article.hasArticleClass(CLASS_6), available, hasWallholders(article), hasVariants));
}
