/*
 * Builds a tab page with a category box above a template list and a row of tools below it, fed by
 * the controller chosen in the constructor.
 */
#include "KXTabFactoryTemplatesFrames.h"

#include "KXContentControllerRegistry.h"
#include "KXTemplateSelectionControllerFrames.h"
#include "KXTemplateListModel.h"
#include "KXTemplateListView.h"
#include "KXThematicCategoryComboBox.h"

#include <QLayout>

KXTabFactoryTemplatesFrames::KXTabFactoryTemplatesFrames()
    : KXTabFactoryTemplates(KXContentControllerRegistry::instance()->frameSelectionController())
{
}

QWidget* KXTabFactoryTemplatesFrames::createWidgetInternal(QWidget* parent) const
{
    QWidget* page = createPage(parent);
    QLayout* layout = page->layout();
    layout->addWidget(createThematicCategoryBox(page, QFlags<KXPseudoThematicCategoryEnum>(129), true, true));
    KXTemplateListView* view = createTemplateListView(page, QStringLiteral("templateListViewFrames"));
    layout->addWidget(view);
    // The tools need the finished view, so the list has to be created first.
    layout->addWidget(createTools(page, view, 0));
    return page;
}
