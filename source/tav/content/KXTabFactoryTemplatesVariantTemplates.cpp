/*
 * Builds a tab page from just a one-column template list and a row of tools; unlike its sibling
 * pages it adds no category box, so the page itself offers no choice of category.
 */
#include "KXTabFactoryTemplatesVariantTemplates.h"

#include "KXContentControllerRegistry.h"
#include "KXTemplateSelectionControllerVariantTemplates.h"
#include "KXTemplateListModel.h"
#include "KXTemplateListView.h"
#include "KXThematicCategoryComboBox.h"

#include <QLayout>

KXTabFactoryTemplatesVariantTemplates::KXTabFactoryTemplatesVariantTemplates()
    : KXTabFactoryTemplates(KXContentControllerRegistry::instance()->variantTemplateSelectionController())
{
}

QWidget* KXTabFactoryTemplatesVariantTemplates::createWidgetInternal(QWidget* parent) const
{
    QWidget* page = createPage(parent);
    QLayout* layout = page->layout();
    KXTemplateListView* view = createTemplateListView(page, QStringLiteral("templateListViewFrames"));
    showOneColumn(view);
    layout->addWidget(view);
    layout->addWidget(createTools(page, view, 0, 1));
    return page;
}
