#include "KXActionStateController.h"

#include "KXActionRegistry.h"
#include "KXActionStateRules.h"
#include "KXFotoExplorerWidget.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXPageController.h"
#include "KXPhotoFunController.h"
#include "KXScene.h"

#include <QAction>
#include <utility>

// Rules for adding, removing and duplicating pages.

void KXActionStateController::configurePageChunkActions() const
{
    if (!model())
        return;
    if (myRegistry->hasAction(239))
        myRegistry->action(239)->setToolTip(model()->addPageChunkToolTip());
    if (myRegistry->hasAction(240))
        myRegistry->action(240)->setToolTip(model()->removePageChunkToolTip());
}

void KXActionStateController::configureAddAndDeletePagesActions() const
{
    if (!myScene)
        return;
    updateDuplicateText(myScene);
    setActionVisible(268, countPages() > 1);
    const bool books = isCurrentArticleClass(1);
    for (int type : {220, 222, 221, 223, 238, 237})
        setActionVisible(type, books);
    if (!books)
        return;
    // The model's inner pages are of the types of their side (2 left, 4
    // right) or single pages (8); the last of them is the last normal page.
    const KXPage* last = model() ? model()->lastPageOfType(KXActionStateRules::PAGE_TYPES_NORMAL) : nullptr;
    if (!last)
        return;
    const bool leftNormal = isNormalPage(myScene->leftPage());
    const bool rightNormal = isNormalPage(myScene->rightPage());
    const bool room = model()->canAddFurtherPages();
    // Adding a page moves the content of the last page on, which needs room when there is some.
    const bool used = last->hasAnyUserDefinedContent() || myScene->containsPage(last);
    const bool target = model()->findSceneDuplicationTarget(myScene) != nullptr;
    enableActions({
        {220, leftNormal},
        {221, rightNormal},
        {222, leftNormal && (room || !used)},
        {223, rightNormal && (room || !used)},
        {238, leftNormal && (room || target)},
        {237, leftNormal && rightNormal},
    });
}

void KXActionStateController::updateDuplicateText(KXScene* doublePage) const
{
    if (!doublePage)
        return;
    const char* disambiguation = "%1 wird zu 'Karte', 'Doppelseite', 'Seite'";
    const KXArticle current = article();
    QString word;
    if (current.hasArticleClass(8))
        word = tr("Karte");
    else if (current.isDuplex())
        word = tr("Doppelseite");
    else
        word = tr("Seite");
    const QString toNext = tr("%1 auf nächste leere duplizieren", disambiguation).arg(word);
    const QString toAll = tr("%1 auf alle folgenden leeren duplizieren", disambiguation).arg(word);
    for (const auto& [type, text] : {std::make_pair(269, toNext), std::make_pair(270, toAll)}) {
        QAction* action = myRegistry->action(type);
        action->setText(text);
        action->setToolTip(text);
    }
    setActionVisible(276, current.hasArticleClass(8));
}

void KXActionStateController::configureDuplicatePageActions() const
{
    if (!myScene)
        return;
    const bool twoStoryboards = useTwoStoryBoards();
    const bool multiA = isCurrentArticleClass(0x200) && twoStoryboards;
    const bool multi = multiA || (isCurrentArticleClass(0x40) && twoStoryboards);
    showActions({
        {269, !multi},
        {270, !multi},
        {311, multi},
        {310, multi},
        {312, multiA},
        {313, multiA},
    });
    // The naming of the cards (313) keeps its enabled state: only its
    // visibility follows the product.
    for (int type : {311, 310})
        setActionEnabled(type, multi);
    setActionEnabled(312, multiA);
    // A book double page can be copied when both pages are normal and there is somewhere to put the copy.
    if (isCurrentArticleClass(1) && model()) {
        const bool can = isNormalPage(myScene->leftPage()) && isNormalPage(myScene->rightPage())
                         && (model()->findSceneDuplicationTarget(myScene) || model()->canAddFurtherPages());
        setActionEnabled(269, can && !multi);
        setActionEnabled(270, can && !multi);
    } else if (KXPageController* pages = KXPhotoFunController::instance()->pageController()) {
        const bool can = pages->canDuplicateScene();
        setActionEnabled(269, can && !multi);
        setActionEnabled(270, can && !multi);
    }
}
