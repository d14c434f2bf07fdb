#pragma once

#include "KXContentTabFactory.h"

class KXTemplateListView;
class KXTemplateSelectionController;
class QPushButton;

// Base of the template tabs: the template list, the style-sheet box and
// the change-design button, each wired to the template pane.
class KXTabFactoryTemplates : public KXContentTabFactory
{
public:
    explicit KXTabFactoryTemplates(KXTemplateSelectionController* theController);
    virtual KXTemplateSelectionController* templateSelectionController() const;

    KXTemplateListView* createTemplateListView(QWidget* parent, const QString& theObjectName) const;
    KXThematicCategoryComboBox* createThematicCategoryBoxCssSheets(QWidget* parent) const;
    QPushButton* createSelectDifferentTemplateCategoryGroupButton(QWidget* parent) const;

protected:
    // The page parts shared by every template tab: a column, its list and its tool row.
    static QWidget* createPage(QWidget* parent);
    // Lists that show one template per row.
    static void showOneColumn(KXTemplateListView* theView);
};
