/*
 * Builds the decoration tab as a column of category boxes, colour box, list and tools. The jig
 * type decides between the clipart list and the mask list, and the selection controller connects
 * the list to the pane.
 */
#include "KXTabFactoryDecorations.h"

#include "KXClipartListView.h"
#include "KXDecorationSelectionController.h"
#include "KXThematicCategoryComboBox.h"

#include <QVBoxLayout>

KXTabFactoryDecorations::KXTabFactoryDecorations(KXContentController* theController, const KXJigType& theJigType,
                                                 bool withContextMenu)
    : KXContentTabFactory(theController), myJigType(theJigType), myWithContextMenu(withContextMenu)
{
}

KXDecorationSelectionController* KXTabFactoryDecorations::selectionController() const
{
    // Gives null if the controller is of another type. createListView uses the result untested, so
    // the factory must be constructed with a decoration controller.
    return qobject_cast<KXDecorationSelectionController*>(controller());
}

KXDecorationListView* KXTabFactoryDecorations::createListView(QWidget* parent) const
{
    KXDecorationListView* view =
        myJigType == 2 ? new KXClipartListView(parent) : new KXDecorationListView(parent);
    if (myJigType != 2)
        view->setObjectName(QStringLiteral("maskListView"));
    // Tells the pane its view, selects extended, follows the selection and the download-more state.
    selectionController()->connectView(view);
    if (myWithContextMenu) {
        addContextMenuActions(view, toolBoxActions());
    }
    return view;
}

QWidget* KXTabFactoryDecorations::createWidgetInternal(QWidget* parent) const
{
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    // Only the tab that is not for cliparts gets the additional primary category box on top.
    if (myJigType != 2)
        layout->addWidget(createPrimaryCategoryBox(page, QFlags<KXPseudoThematicCategoryEnum>(97)));
    layout->addWidget(createThematicCategoryBox(page, QFlags<KXPseudoThematicCategoryEnum>(391), true, false));
    layout->addWidget(createSpotColorComboBox(page));
    KXDecorationListView* view = createListView(page);
    // The stretch factor gives the list the spare height; the boxes and tools keep theirs. The
    // list is created before the tools because createTools needs it.
    layout->addWidget(view, 1);
    layout->addWidget(createTools(page, view, toolBoxActions()));
    return page;
}
