/*
 * Builds a tab page with a category box, a template list cut down to one column and a row of
 * tools, in that order from the top.
 */
#include "KXTabFactoryTemplatesWallholder.h"

#include "KXContentControllerRegistry.h"
#include "KXTemplateSelectionControllerWallholder.h"
#include "KXTemplateListModel.h"
#include "KXTemplateListView.h"
#include "KXThematicCategoryComboBox.h"

#include <QLayout>

KXTabFactoryTemplatesWallholder::KXTabFactoryTemplatesWallholder()
    : KXTabFactoryTemplates(KXContentControllerRegistry::instance()->wallholderSelectionController())
{
}

QWidget* KXTabFactoryTemplatesWallholder::createWidgetInternal(QWidget* parent) const
{
    QWidget* page = createPage(parent);
    QLayout* layout = page->layout();
    layout->addWidget(createThematicCategoryBox(page, QFlags<KXPseudoThematicCategoryEnum>(129), true, true));
    KXTemplateListView* view = createTemplateListView(page, QStringLiteral("templateListViewWallholder"));
    // Set before the view goes into the layout and to the tools, so both receive it in its final
    // form.
    showOneColumn(view);
    layout->addWidget(view);
    layout->addWidget(createTools(page, view, 0, 1));
    return page;
}
