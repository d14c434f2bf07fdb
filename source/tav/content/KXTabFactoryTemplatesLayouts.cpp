/*
 * Builds a tab page that narrows a template list by thematic category and by number of image
 * areas. The number box and the controller are connected in both directions: the controller sends
 * the available numbers and requests to change, and the box reports the user's choice.
 */
#include "KXTabFactoryTemplatesLayouts.h"

#include "KXContentControllerRegistry.h"
#include "KXNumberOfFotoAreasComboBox.h"
#include "KXTemplateListModel.h"
#include "KXTemplateListView.h"
#include "KXTemplateSelectionControllerLayouts.h"
#include "KXThematicCategoryComboBox.h"

#include <QBoxLayout>
#include <QPushButton>

KXTabFactoryTemplatesLayouts::KXTabFactoryTemplatesLayouts()
    : KXTabFactoryTemplates(KXContentControllerRegistry::instance()->layoutSelectionController())
{
}

KXNumberOfFotoAreasComboBox* KXTabFactoryTemplatesLayouts::createNumberOfImageAreasComboBox(QWidget* parent) const
{
    KXTemplateSelectionController* pane = templateSelectionController();
    auto* box = new KXNumberOfFotoAreasComboBox(parent);
    // Keeps long entries from widening the box, and with it the page.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLength);
    QObject::connect(pane, &KXTemplateSelectionController::availableNumberOfImageAreasChanged, box,
                     &KXNumberOfFotoAreasComboBox::setAvailableNumberOfImageAreas);
    QObject::connect(pane, &KXContentController::changeToNumberOfImageAreas, box,
                     &KXNumberOfFotoAreasComboBox::changeToNumberOfImageAreas);
    QObject::connect(box, &KXNumberOfFotoAreasComboBox::numberOfImageAreasChanged, pane,
                     &KXContentController::setNumberOfImageAreasDirectly);
    // Filled once by hand, because the signal only reports later changes. The 2 takes the place of
    // the default number that the controller sends with those.
    box->setAvailableNumberOfImageAreas(pane->availableNumberOfImageAreas(), 2);
    return box;
}

QWidget* KXTabFactoryTemplatesLayouts::createWidgetInternal(QWidget* parent) const
{
    QWidget* page = createPage(parent);
    // The cast is needed for addSpacing below, which QLayout lacks, and holds only while
    // createPage installs a box layout.
    auto* layout = static_cast<QBoxLayout*>(page->layout());
    layout->addWidget(createSelectDifferentTemplateCategoryGroupButton(page));
    layout->addWidget(createThematicCategoryBox(page, QFlags<KXPseudoThematicCategoryEnum>(391), true, true));
    layout->addWidget(createNumberOfImageAreasComboBox(page));
    KXTemplateListView* view = createTemplateListView(page, QStringLiteral("templateListViewLayouts"));
    addContextMenuActions(view, 11);
    layout->addWidget(view);
    layout->addWidget(createTools(page, view, 11));
    layout->addSpacing(2);
    return page;
}
