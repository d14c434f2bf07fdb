/*
 * Builds a tab page whose template list can be narrowed by thematic category and by style sheet,
 * with a button above them for switching to a different template category group.
 */
#include "KXTabFactoryTemplatesThemes.h"

#include "KXContentControllerRegistry.h"
#include "KXTemplateListModel.h"
#include "KXTemplateListView.h"
#include "KXTemplateSelectionControllerThemeContents.h"
#include "KXThematicCategoryComboBox.h"

#include <QLayout>
#include <QPushButton>

KXTabFactoryTemplatesThemes::KXTabFactoryTemplatesThemes()
    : KXTabFactoryTemplates(KXContentControllerRegistry::instance()->themeContentSelectionController())
{
}

QWidget* KXTabFactoryTemplatesThemes::createWidgetInternal(QWidget* parent) const
{
    QWidget* page = createPage(parent);
    QLayout* layout = page->layout();
    layout->addWidget(createSelectDifferentTemplateCategoryGroupButton(page));
    layout->addWidget(createThematicCategoryBox(page, QFlags<KXPseudoThematicCategoryEnum>(391), true, true));
    layout->addWidget(createThematicCategoryBoxCssSheets(page));
    KXTemplateListView* view = createTemplateListView(page, QStringLiteral("templateListViewThemes"));
    // The context menu and the tools row below are given the same number, so a change to one
    // belongs in the other.
    addContextMenuActions(view, 13);
    layout->addWidget(view);
    layout->addWidget(createTools(page, view, 13));
    return page;
}
