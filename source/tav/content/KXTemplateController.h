#pragma once

#include "KXConfiguredTemplate.h"
#include "KXPageList.h"

#include <QObject>

class KXModel;
class KXPage;

// Puts configured templates on the pages of the edited product, each user
// action as one undo step, and shows in the left dock which template a
// visible page uses. Holds no state: the product, the canvas and the other
// controllers are reached through the editor controller on each call.
//
// Values passed through: KXTemplateLayerType (1 background, 124 the theme
// layers, 512 layout), KXPageAlignment (1 left, 2 right, 16 top, 32 bottom,
// 17 left and top), KXTemplateInsertionStrategy (0 double click, 1 one
// page, 2 all pages, 3/4 left/right pages, 5/6 top/bottom pages, 7 a card
// bundle, 8 both pages, 9 both cover pages, 10 both storyboards; which pages
// each reaches is KXDragAndDropChecker's).
class KXTemplateController : public QObject
{
    Q_OBJECT

public:
    explicit KXTemplateController(QObject* parent = nullptr);

    void addTemplatesToAllPages(const KXTemplateList& templates);
    // Raises the left dock's tab of the layer, then findUsedTemplate.
    void showTemplate(bool firstPage, int templateLayerType);
    // Scrolls the left dock to the template of the layer on the first (true)
    // or last visible page; a photo book's theme layers show its design style.
    void findUsedTemplate(bool firstPage, int templateLayerType);
    // The pages the user lets a background go on (empty: none).
    KXPageList askOverwriteExistingBackgrounds(const KXPageList& pages) const;

    static const int COVER_PAGE_TYPES = 0xF03E1;
    // Pages that never take a template by double click.
    static const int NO_DOUBLE_CLICK_PAGE_TYPES = 0x20090;

public slots:
    // Virtual: the panes' placing actions can be followed without a product.
    virtual void setTemplateOnAllPages(const KXConfiguredTemplate& theTemplate, int insertionStrategy = 1);
    virtual void setTemplatesOnPage(int theAlignment, const KXTemplateList& theTemplates) const;
    void setTemplateToFirstPage(KXModel* theModel, const KXConfiguredTemplate& theTemplate, int strategy = 1);
    void showBookTemplatePage(KXPage* thePage, int theTemplateLayer);
    void findUsedThemeTemplate();
    void changeTemplateByDoubleClick(const KXConfiguredTemplate& theTemplate);
    void selectFirstPageTemplate();
    void selectSecondPageTemplate();
    // The background template of the first visible page in the left dock.
    void findUsedBackgroundTemplate();

signals:
    // The templates of the product changed (also relayed from the editor's
    // dialog and drag-and-drop controllers).
    void templatesInBookChanged();
    void templateSetToFirstPage(KXModel* model, const KXConfiguredTemplate& configured);
    void templatesAddedToAllPages(const KXTemplateList& templates);
    void templateShown(bool firstPage, int templateLayerType);

private:
    KXPage* startingPage(const KXConfiguredTemplate& configured) const;
    KXPage* targetPage(int alignment) const;
    void putTemplateOnPages(const KXConfiguredTemplate& configured, const KXPageList& pages, int strategy) const;
    int countTargetPages(const KXConfiguredTemplate& configured, const KXPage* page) const;
    bool findChangeTemplateTargetPages(KXPage*& page, KXPageList& pages, const KXConfiguredTemplate& configured) const;
    KXModel* model() const;
    KXPageList visiblePages() const;
};
