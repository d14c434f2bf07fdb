/*
 * Decides which actions the panes of the left dock show and enable. A selection handler passes the
 * chosen template to the rule of its pane, a category change passes an empty template, and
 * configureTemplatePaneActions() passes the registry's current ones. The rule combines the
 * template with the pane's recycle-bin state and selected jigs, the article's page format and
 * myScene, and writes the result as a table of rows: action number, visible, enabled. The element
 * panes work from their own pane pointers and need no template. A missing pane counts as one
 * without recycle bin or selection.
 */
#include "KXActionStateController.h"

#include "KXActionStateRules.h"
#include "KXContentControllerRegistry.h"
#include "KXFotoExplorerWidget.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

// Rules for the template panes (backgrounds, layouts, theme content) and the
// element panes (cliparts, masks, design styles, book templates) of the left
// dock.

namespace {

KXContentController* templatePane(const char* name)
{
    return KXContentControllerRegistry::instance()->selectionController(name);
}

// A null pane counts as not showing the bin, so the ordinary actions stay visible and the bin's
// own are hidden.
bool showsRecycleBin(const KXContentController* pane)
{
    return pane && pane->weAreShowingTheRecycleBin();
}

QList<KXContentController::Jig> selectedJigsOf(const KXContentController* pane)
{
    return pane ? pane->selectedJigs() : QList<KXContentController::Jig>();
}
}

// This and thereAreNonFavourites() are not opposites. A mixed selection makes both true, so adding
// to and removing from the favourites can be enabled together; an empty selection makes both
// false.
bool KXActionStateController::thereAreFavourites(const QList<KXContentController::Jig>& jigs)
{
    for (const KXContentController::Jig& jig : jigs) {
        if (jig.favourite)
            return true;
    }
    return false;
}

bool KXActionStateController::thereAreNonFavourites(const QList<KXContentController::Jig>& jigs)
{
    for (const KXContentController::Jig& jig : jigs) {
        if (!jig.favourite)
            return true;
    }
    return false;
}

// Only the first page of the double page is compared with the ends of the model. With model pages
// P0 to P9, a scene beginning with P0 or P9 gives false, one beginning with P1 gives true. A model
// without pages gives true, and the test for that comes first because first() and last() need a
// non-empty list.
bool KXActionStateController::checkIsAgendaMonthPage(const KXScene* doublePage, bool agendaModel) const
{
    if (!agendaModel || !doublePage || doublePage->pages().isEmpty() || !model())
        return false;
    const KXPageList all = model()->pages();
    const KXPage* first = doublePage->pages().first();
    return all.isEmpty() || (first != all.first() && first != all.last());
}

void KXActionStateController::configureTemplatePaneActions()
{
    // For callers that have no template at hand, such as a change of double page or program mode:
    // what is currently chosen in each pane is judged again against the new situation.
    const KXContentControllerRegistry* panes = KXContentControllerRegistry::instance();
    configureCurrentLeftSideBackgroundToBackgroundActions(panes->currentBackground());
    updateLayoutActions(panes->currentLayout());
    updateContentActions(panes->currentThemeContent());
}

void KXActionStateController::handleLeftSideBackgroundSelectionChanged(const KXConfiguredTemplate& theSelectedTemplate)
{
    configureCurrentLeftSideBackgroundToBackgroundActions(theSelectedTemplate);
    emit actionStatesChanged();
}

void KXActionStateController::handleLeftSideLayoutSelectionChanged(const KXConfiguredTemplate& theSelectedTemplate)
{
    updateLayoutActions(theSelectedTemplate);
    emit actionStatesChanged();
}

void KXActionStateController::handleLeftSideContentSelectionChanged(const KXConfiguredTemplate& theSelectedTemplate)
{
    updateContentActions(theSelectedTemplate);
    emit actionStatesChanged();
}

// A new category has nothing selected yet.
void KXActionStateController::backgroundCategoryChanged()
{
    configureCurrentLeftSideBackgroundToBackgroundActions(KXConfiguredTemplate());
}

void KXActionStateController::layoutCategoryChanged()
{
    updateLayoutActions(KXConfiguredTemplate());
}

void KXActionStateController::contentCategoryChanged()
{
    updateContentActions(KXConfiguredTemplate());
}

void KXActionStateController::configureCurrentLeftSideBackgroundToBackgroundActions(const KXConfiguredTemplate& theTemplate)
{
    const KXContentController* pane = templatePane("backgroundSelectionController");
    const bool recycle = showsRecycleBin(pane);
    const QList<KXContentController::Jig> jigs = selectedJigsOf(pane);
    const bool editor = weAreInTheEditor();
    const bool shown = editor && !recycle;
    // Theme content brings its own background.
    const bool apply =
        theTemplate.isValid() && !(myScene && myScene->hasThemeContent(KXActionStateRules::TEMPLATE_LAYER_THEME));
    // The actions that put a background on all pages of one side need a single-page template,
    // besides the conditions for applying it at all.
    const bool pageTemplate = theTemplate.isValid() && theTemplate.isPageType(KXActionStateRules::PAGE_TYPE_SINGLE);
    const bool cards = isCurrentArticleClass(8);
    // Class 8 leaves out the rows for all pages of one side, but allPagesShown below lets it in
    // even when simplex. With 5 scenes, 190 to 195 are therefore hidden and 61 or 177 is shown,
    // depending on the page format.
    const bool multi = !cards && countScenes() > 1;
    const KXPage* firstUsable = myScene ? myScene->firstUsableAndUnlockedPage() : nullptr;
    const bool special = firstUsable && firstUsable->isType(KXActionStateRules::PAGE_TYPE_SPECIAL_FIRST);
    // A special first page blocks 56 and 57, the single left and right page; the other rows use
    // apply and are not affected by it.
    const bool strict = apply && !special;
    const bool large = isCurrentArticleClass(0x4000);
    const KXArticle current = article();
    const bool simplex = current.isSimplex();
    const bool horizontal = current.hasHorizontalPages();
    // At most one of these three is true, so one page format's actions show at a time. Outside the
    // editor and in the recycle bin all three are false.
    const bool leftRightPane = shown && !simplex && horizontal;
    const bool topBottomPane = shown && !simplex && !horizontal;
    const bool onePagePane = shown && simplex;
    const bool left = isLeftPageUsableAndUnlocked();
    const bool right = isRightPageUsableAndUnlocked();
    // The count decides the rows for a whole double page: 60 and 176 need two usable pages, and 60
    // also accepts three for class 0x4000.
    const int n = countUsableAndUnlockedPages();
    const bool severalScenes = countScenes() > 1;
    const bool allPagesShown = severalScenes && editor && (!simplex || cards);

    // Example: a simplex article with horizontal pages, not of class 8, has 12 scenes, one usable
    // page, a valid template and no theme content in the scene. Then 178 and 194 are shown and
    // enabled, while the rows for two-sided articles and 61 are hidden.
    configureActions({
        {56, leftRightPane, strict && left},
        {57, leftRightPane, strict && right},
        {60, leftRightPane, apply && (n == 2 || (n == 3 && large))},
        {190, leftRightPane && multi, pageTemplate && apply},
        {191, leftRightPane && multi, pageTemplate && apply},
        {58, topBottomPane, apply && left},
        {59, topBottomPane, apply && right},
        {176, topBottomPane, apply && n == 2},
        {192, topBottomPane && multi, pageTemplate && apply},
        {193, topBottomPane && multi, pageTemplate && apply},
        {61, allPagesShown && horizontal, apply},
        {177, allPagesShown && !horizontal, apply},
        {282, shown, thereAreNonFavourites(jigs) && apply},
        {283, shown, thereAreFavourites(jigs) && apply},
        {280, !recycle, apply},
        {281, recycle, apply},
        {284, recycle, true},
        {178, onePagePane && horizontal, apply && n == 1},
        {179, onePagePane && !horizontal, apply && n == 1},
        {194, onePagePane && multi && horizontal, apply && n == 1 && severalScenes},
        {195, onePagePane && multi && !horizontal, apply && n == 1 && severalScenes},
    });

    // The labels name the pages an action reaches, so each number must be listed with the reach
    // that its row above stands for; a new row for all pages needs an entry here too.
    if (editor) {
        renamePutToAllActions(tr("Hintergrund"), {
            {177, PutToAllPages::OfCurrentScene},
            {194, PutToAllPages::OfCurrentScene},
            {61, PutToAllPages::OfCurrentScene},
            {195, PutToAllPages::All},
            {192, PutToAllPages::Upper},
            {190, PutToAllPages::Left},
            {193, PutToAllPages::Lower},
            {191, PutToAllPages::Right},
        });
    }
    emit actionStatesChanged();
}

void KXActionStateController::updateLayoutActions(const KXConfiguredTemplate& theTemplate)
{
    // The structure follows the background rule, but theme content in the scene does not block a
    // layout, and class 8 gets no special treatment.
    const KXContentController* pane = templatePane("layoutSelectionController");
    const bool recycle = showsRecycleBin(pane);
    const QList<KXContentController::Jig> jigs = selectedJigsOf(pane);
    const bool editor = weAreInTheEditor();
    const bool shown = editor && !recycle;
    const bool valid = theTemplate.isValid();
    const bool pageTemplate = valid && theTemplate.isPageType(KXActionStateRules::PAGE_TYPE_SINGLE);
    const bool severalScenes = countScenes() > 1;
    const KXArticle current = article();
    const bool simplex = current.isSimplex();
    const bool horizontal = current.hasHorizontalPages();
    const bool leftRightPane = shown && !simplex && horizontal;
    const bool topBottomPane = shown && !simplex && !horizontal;
    const bool onePagePane = shown && simplex;
    const bool left = isLeftPageUsableAndUnlocked();
    const bool right = isRightPageUsableAndUnlocked();
    const int n = countUsableAndUnlockedPages();

    // 198 is split: enabled here by the template, for a user's own layout, and made visible at the
    // end by the editor mode.
    setActionEnabled(198, valid && theTemplate.isUserLayout());
    // Example: two-sided, horizontal, 10 scenes, both pages usable, and a valid template that is
    // not for single pages. 50, 51 and 54 are enabled; 184, 185 and 55 are shown but disabled, as
    // they need a single-page template.
    configureActions({
        {50, leftRightPane, valid && left},
        {51, leftRightPane, valid && right},
        {54, leftRightPane, valid && n == 2},
        {184, leftRightPane && severalScenes, pageTemplate},
        {185, leftRightPane && severalScenes, pageTemplate},
        {52, topBottomPane, valid && left},
        {53, topBottomPane, valid && right},
        {180, topBottomPane, valid && n == 2},
        {186, topBottomPane && severalScenes, pageTemplate},
        {187, topBottomPane && severalScenes, pageTemplate},
        {55, leftRightPane && severalScenes, pageTemplate},
        {181, topBottomPane && severalScenes, pageTemplate},
        {285, !recycle, valid},
        {286, recycle, valid},
        {289, recycle, true},
        {287, shown, thereAreNonFavourites(jigs) && valid},
        {288, shown, thereAreFavourites(jigs) && valid},
        {182, onePagePane && horizontal, valid && n == 1},
        {183, onePagePane && !horizontal, valid && n == 1},
        {188, onePagePane && severalScenes && horizontal, valid && n == 1 && pageTemplate},
        {189, onePagePane && severalScenes && !horizontal, valid && n == 1 && pageTemplate},
    });

    if (editor) {
        renamePutToAllActions(tr("Layout"), {
            {181, PutToAllPages::OfCurrentScene},
            {188, PutToAllPages::OfCurrentScene},
            {55, PutToAllPages::OfCurrentScene},
            {189, PutToAllPages::All},
            {186, PutToAllPages::Upper},
            {184, PutToAllPages::Left},
            {187, PutToAllPages::Lower},
            {185, PutToAllPages::Right},
        });
    }
    setActionVisible(198, editor);
    emit actionStatesChanged();
}

void KXActionStateController::updateContentActions(const KXConfiguredTemplate& theTemplate)
{
    const KXContentController* pane = templatePane("themeContentSelectionController");
    const bool recycle = showsRecycleBin(pane);
    const QList<KXContentController::Jig> jigs = selectedJigsOf(pane);
    const bool editor = weAreInTheEditor();
    const bool shown = editor && !recycle;
    const bool valid = theTemplate.isValid();
    // Here three page types qualify for the actions on all pages, where the background and layout
    // rules accept PAGE_TYPE_SINGLE alone.
    const bool pageTemplate = valid && (theTemplate.isPageType(8) || theTemplate.isPageType(12) || theTemplate.isPageType(10));
    // Theme content counts from two sources: the scene itself or, in the editor, a theme template
    // among those used on its pages. Either one enables 66.
    const bool theme = (myScene && myScene->hasThemeContent(KXActionStateRules::TEMPLATE_LAYER_THEME))
                       || (editor && myScene && !myScene->pages().isEmpty()
                           && KXPageList(myScene->pages()).allTemplates().containsType(KXActionStateRules::JIG_TYPE_THEME));
    const bool calendar = isCurrentArticleClass(6);
    const bool c1001 = isCurrentArticleClass(0x1001);
    const KXArticle current = article();
    const bool manyCards = isCurrentArticleClass(8) && current.productCount() > 1;
    const bool c200 = isCurrentArticleClass(0x200);
    const bool c40 = isCurrentArticleClass(0x40);
    const bool agendaModel = model() && model()->hasArticleClass(4);
    // This is false for a model that is not an agenda, so the !agendaMonth conditions below
    // restrict agendas alone.
    const bool agendaMonth = checkIsAgendaMonthPage(myScene, agendaModel);
    const bool simplex = current.isSimplex();
    const bool horizontal = current.hasHorizontalPages();
    const bool leftRightPane = shown && !simplex && horizontal;
    const bool topBottomPane = shown && !simplex && !horizontal;
    const bool simplexHorizontal = shown && simplex && horizontal;
    const bool simplexVertical = shown && simplex && !horizontal;
    const bool calendars = countScenes() > 1 && calendar;
    // styled includes the test of myScene. Rows 518 and 519 rely on it: && stops before myScene is
    // dereferenced when there is no scene, so styled has to stay the left operand.
    const bool styled = (calendar || c1001) && myScene && c1001;

    // 66 is shown for articles outside classes 6 and 0x1001; within them it needs an agenda model
    // on a double page that is not a month page, such as the first one. 258 has two ways in:
    // several scenes of a class 6 article that is no agenda, or class 0x200 away from the month
    // pages. 247 for class 0x40, and 249 for several cards of a model that is no agenda, show
    // regardless of page format and recycle bin.
    configureActions({
        {66, !calendar && !c1001 ? true : agendaModel && !agendaMonth, theme},
        {518, styled && myScene->hasStyle(), true},
        {519, styled && myScene->hasBookTemplate(), true},
        {62, simplexHorizontal && !agendaMonth, valid},
        {253, simplexVertical && !agendaMonth, valid},
        {258, simplexHorizontal && ((!agendaModel && calendars) || (!agendaMonth && c200)), pageTemplate},
        {259, simplexVertical && !agendaModel && calendars, pageTemplate},
        {242, leftRightPane && calendar, valid},
        {243, leftRightPane && calendar, valid},
        {246, leftRightPane && calendar, valid},
        {245, topBottomPane && calendar, valid},
        {244, topBottomPane && calendar, valid},
        {248, topBottomPane && calendar, valid},
        {254, leftRightPane && calendars, valid},
        {255, leftRightPane && calendars, valid},
        {247, c40 || (!agendaModel && leftRightPane && calendars), pageTemplate},
        {256, topBottomPane && calendars, pageTemplate},
        {257, topBottomPane && calendars, pageTemplate},
        {249, ((topBottomPane && calendars) || manyCards) && !agendaModel, pageTemplate},
        {290, !calendar && !recycle, valid},
        {291, recycle && !calendar, valid},
        {294, recycle && !calendar, true},
        {292, !calendar && shown, thereAreNonFavourites(jigs) && valid},
        {293, !calendar && shown, thereAreFavourites(jigs) && valid},
    });

    // For class 0x200 the tooltip of 258 is worded after the current scene, so it has to be
    // renewed whenever this rule runs in the editor.
    if (editor && c200)
        renameToolTip(258, describePutToAllXXX(tr("Design"), describeCurrentScene()));
    emit actionStatesChanged();
}

// The recycle-bin and favourite actions of a decoration pane, from the pane's base number.
void KXActionStateController::configureDecorationPaneActions(const KXContentController* pane, int base,
                                                              bool withCurrent)
{
    const bool recycle = showsRecycleBin(pane);
    const QList<KXContentController::Jig> jigs = selectedJigsOf(pane);
    // The current jig is asked for only if the caller wants it and the pane exists; otherwise base
    // and base + 1 are disabled.
    const bool current = withCurrent && pane && pane->hasCurrentJig();
    // The five numbers from base on must belong to one pane in this order. Base 295 gives 295 and
    // 296 for the current jig outside and inside the bin, 297 and 298 for the favourites, and 299
    // for the bin as a whole. The next pane can therefore start at 300 at the earliest.
    configureActions({
        {base, !recycle, current},
        {base + 2, !recycle, thereAreNonFavourites(jigs)},
        {base + 3, !recycle, thereAreFavourites(jigs)},
        {base + 1, recycle, current},
        {base + 4, recycle, true},
    });
}

void KXActionStateController::configureLeftSideClipartActions()
{
    configureDecorationPaneActions(myClipartPane, 295, true);
    // 320 and 321 depend neither on the selection nor on the recycle bin.
    configureAction(320, true, true);
    configureAction(321, true, true);
}

void KXActionStateController::configureLeftSideMaskActions()
{
    configureDecorationPaneActions(myMaskPane, 300, true);
}

void KXActionStateController::handleLeftSideDesignStyleV2SelectionChanged()
{
    const KXContentController* pane = myDesignStylePane;
    const bool recycle = showsRecycleBin(pane);
    const QList<KXContentController::Jig> jigs = selectedJigsOf(pane);
    // The order matters: currentJig() is read only once the pane is known to exist and to have
    // one. A current jig that is not a design style counts as no choice.
    const bool style = pane && pane->hasCurrentJig() && pane->currentJig().designStyle;
    const bool free = !isAssistantRunning();
    const bool shown = free && !recycle;
    // A running assistant hides these actions inside and outside the bin; 412 is the exception and
    // stays visible, enabled by the chosen style alone.
    configureActions({
        {407, shown, style},
        {399, shown, style},
        {402, shown, thereAreFavourites(jigs)},
        {401, shown, thereAreNonFavourites(jigs)},
        {400, recycle && free, style},
        {403, recycle && free, true},
        {412, true, style},
    });
}

void KXActionStateController::handleLeftSideBookTemplatesSelectionChanged()
{
    const KXContentController* pane = myBookTemplatePane;
    const bool recycle = showsRecycleBin(pane);
    const QList<KXContentController::Jig> jigs = selectedJigsOf(pane);
    const bool style = pane && pane->hasCurrentJig() && pane->currentJig().designStyle;
    // The numbers are not laid out as configureDecorationPaneActions() expects: the favourites are
    // 503 and 504, and 502 and 505 share one condition. Unlike the design styles, these rows do
    // not depend on the assistant. Without a pane, 502 to 505 are visible but disabled.
    configureActions({
        {502, !recycle, style},
        {503, !recycle, thereAreNonFavourites(jigs)},
        {504, !recycle, thereAreFavourites(jigs)},
        {505, !recycle, style},
        {506, recycle, style},
        {507, recycle, true},
    });
}
