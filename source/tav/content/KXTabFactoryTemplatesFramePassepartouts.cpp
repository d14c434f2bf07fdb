/*
 * Builds a tab page with a category box, a template list and a row of tools, stacked in the order
 * in which they are added to the layout.
 */
#include "KXTabFactoryTemplatesFramePassepartouts.h"

#include "KXContentControllerRegistry.h"
#include "KXTemplateSelectionControllerFramePassepartouts.h"
#include "KXTemplateListModel.h"
#include "KXTemplateListView.h"
#include "KXThematicCategoryComboBox.h"

#include <QLayout>

KXTabFactoryTemplatesFramePassepartouts::KXTabFactoryTemplatesFramePassepartouts()
    : KXTabFactoryTemplates(KXContentControllerRegistry::instance()->framePassepartoutSelectionController())
{
}

QWidget* KXTabFactoryTemplatesFramePassepartouts::createWidgetInternal(QWidget* parent) const
{
    QWidget* page = createPage(parent);
    // Relies on createPage having given the page a layout, since the pointer is used without a
    // check.
    QLayout* layout = page->layout();
    layout->addWidget(createThematicCategoryBox(page, QFlags<KXPseudoThematicCategoryEnum>(129), true, true));
    KXTemplateListView* view = createTemplateListView(page, QStringLiteral("templateListViewFramePassepartouts"));
    layout->addWidget(view);
    layout->addWidget(createTools(page, view, 0));
    return page;
}
