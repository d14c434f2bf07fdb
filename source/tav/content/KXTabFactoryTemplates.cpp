/*
 * Supplies the parts from which template tabs are put together: an empty page column, the template
 * list, the style-sheet box and the change-design button. Each control is connected in both
 * directions where needed, so user input goes to the template selection controller and the
 * controller's signals update the control. The controller is fetched anew in each method through
 * templateSelectionController, which a derived class may override.
 */
#include "KXTabFactoryTemplates.h"

#include "KXLogger.h"
#include "KXTemplateListModel.h"
#include "KXTemplateListView.h"
#include "KXTemplateSelectionController.h"
#include "KXThematicCategoryComboBox.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

KXTabFactoryTemplates::KXTabFactoryTemplates(KXTemplateSelectionController* theController)
    : KXContentTabFactory(theController)
{
}

KXTemplateSelectionController* KXTabFactoryTemplates::templateSelectionController() const
{
    // Gives null for a controller of another type; the create methods use the result without a
    // test.
    return qobject_cast<KXTemplateSelectionController*>(controller());
}

KXTemplateListView* KXTabFactoryTemplates::createTemplateListView(QWidget* parent, const QString& theObjectName) const
{
    KXTemplateSelectionController* pane = templateSelectionController();
    auto* view = new KXTemplateListView(parent);
    view->setObjectName(theObjectName);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Model, selection, icon size, double click and the download-more state.
    pane->connectView(view);
    // Keeps the current template in sight when the selection changes, including changes made by
    // the program. The view is the context object, so the connection ends with it and the lambda
    // cannot run on a deleted view.
    QObject::connect(pane->selectionModel(), &QItemSelectionModel::selectionChanged, view, [view] {
        if (view->currentIndex().isValid())
            view->scrollTo(view->currentIndex());
    });
    return view;
}

KXThematicCategoryComboBox* KXTabFactoryTemplates::createThematicCategoryBoxCssSheets(QWidget* parent) const
{
    KXTemplateSelectionController* pane = templateSelectionController();
    auto* box = new KXThematicCategoryComboBox(QFlags<KXPseudoThematicCategoryEnum>(128), 0, parent);
    box->setObjectName(QStringLiteral("cssSheetComboBox"));
    // Sizes the box by its minimum contents length instead of its longest entry, so a long sheet
    // name does not widen the tab.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLength);
    QObject::connect(pane, &KXTemplateSelectionController::availableCssSheetsChanged, box,
                     qOverload<const KXThematicCategorySet&, const KXThematicCategory&>(
                         &KXThematicCategoryComboBox::setThematicCategorySet));
    QObject::connect(pane, &KXTemplateSelectionController::changeToCssSheet, box,
                     &KXThematicCategoryComboBox::changeToCategory);
    QObject::connect(box, &KXThematicCategoryComboBox::selectedCategoryChanged, pane,
                     &KXTemplateSelectionController::setSelectedCssSheet);
    QObject::connect(pane, &KXContentController::setCssSheetSelectorInvisible, box,
                     &KXThematicCategoryComboBox::setForceInvisible);
    // The signal above brings only later changes, so the sheets already available are filled in
    // here. Without this the box would wait for the next change.
    box->setThematicCategorySet(pane->availableCssSheets());
    return box;
}

QPushButton* KXTabFactoryTemplates::createSelectDifferentTemplateCategoryGroupButton(QWidget* parent) const
{
    KXTemplateSelectionController* pane = templateSelectionController();
    auto* button = new QPushButton(
        QCoreApplication::translate("KXTabFactoryTemplates", "Grunddesign ändern", "PUSHBUTTON"), parent);
    button->setObjectName(QStringLiteral("changeDesignButton"));
    button->setProperty("CreateButtonClass", QStringLiteral("ChangeDesignButton"));
    button->setToolTip(QCoreApplication::translate("KXTabFactoryTemplates",
                                                   "Wechseln zwischen Design oder freier Gestaltung", "TOOLTIP"));
    QObject::connect(button, &QPushButton::clicked, pane, &KXTemplateSelectionController::selectDifferentTemplateCategoryGroup);
    // Slots run in the order they were connected, so the log entry is written after the controller
    // has handled the click.
    QObject::connect(button, &QPushButton::clicked, pane, [] {
        KXLogger::instance()->legacyLog(QStringLiteral("CalenderDesignDialog ACTION:changeDesign"));
    });
    // The controller alone switches the visibility from here on; no starting state is asked for.
    QObject::connect(pane, &KXContentController::showChangeDesignButton, button, &QWidget::setVisible);
    return button;
}

QWidget* KXTabFactoryTemplates::createPage(QWidget* parent)
{
    // Callers add their parts through page->layout(), so the column must be installed on the page
    // before it is returned.
    auto* page = new QWidget(parent);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    return page;
}

void KXTabFactoryTemplates::showOneColumn(KXTemplateListView* theView)
{
    // Without wrapping, the list scrolls downwards instead of starting a second column once its
    // height is used up.
    theView->setFlow(QListView::TopToBottom);
    theView->setWrapping(false);
}

