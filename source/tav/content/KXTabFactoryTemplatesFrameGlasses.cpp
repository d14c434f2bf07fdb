/*
 * Builds a tab page with a category box, a one-column template list and a row of tools, all
 * working on the controller that the constructor hands to the base class.
 */
#include "KXTabFactoryTemplatesFrameGlasses.h"

#include "KXContentControllerRegistry.h"
#include "KXTemplateSelectionControllerFrameGlasses.h"
#include "KXTemplateListModel.h"
#include "KXTemplateListView.h"
#include "KXThematicCategoryComboBox.h"

#include <QLayout>

KXTabFactoryTemplatesFrameGlasses::KXTabFactoryTemplatesFrameGlasses()
    : KXTabFactoryTemplates(KXContentControllerRegistry::instance()->frameGlassesSelectionController())
{
}

QWidget* KXTabFactoryTemplatesFrameGlasses::createWidgetInternal(QWidget* parent) const
{
    QWidget* page = createPage(parent);
    QLayout* layout = page->layout();
    layout->addWidget(createThematicCategoryBox(page, QFlags<KXPseudoThematicCategoryEnum>(129), true, true));
    KXTemplateListView* view = createTemplateListView(page, QStringLiteral("templateListViewFrameGlass"));
    showOneColumn(view);
    layout->addWidget(view);
    // Comes after the list because the tools take the view as an argument.
    layout->addWidget(createTools(page, view, 0, 1));
    return page;
}
