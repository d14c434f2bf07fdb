#pragma once

#include "KXDesignStyle.h"
#include "KXRange.h"

#include <QFrame>
#include <QList>

class KXContentController;
class QAbstractButton;
class KXContentListView;
class QLabel;
class QStackedWidget;

// The book-templates tab: a stack of two pages. Page 0 lists the book
// templates (category box, list, tool row); page 1 shows the double pages
// of one of them below a back button and its name. Opening a book template
// turns to page 1, "Zurück" back to page 0.
//
// The parts come from the tab's factory while the widget is built; the
// widget keeps none of it. The factory offers createThematicCategoryBox,
// createListView, createTools and controller(), and names the factory of
// the double pages' list as Factory::PagesFactory (default constructible,
// with createWidget(QWidget*)).
class KXBookTemplatesWidget : public QFrame
{
    Q_OBJECT

public:
    template <class Factory>
    KXBookTemplatesWidget(QWidget* parent, const Factory& factory) : QFrame(parent)
    {
        QWidget* templatesPage = createPage(0, 5);
        QWidget* box = factory.createThematicCategoryBox(templatesPage, QFlag(135), true, true);
        auto* list = factory.createListView(templatesPage);
        configureTemplatesList(list, factory.controller());
        QWidget* tools = factory.createTools(templatesPage, list, 52, KXIntRange(1, 3), 1);
        QWidget* pagesPage = createPage(2, 4);
        QWidget* pages = typename Factory::PagesFactory().createWidget(pagesPage);
        setupLayout(templatesPage, {box, list, tools}, pagesPage, pages);
    }

    int currentPage() const;
    QString shownName() const;
    QAbstractButton* backButton() const { return myBackButton; }

public slots:
    void showBookTemplatePages(const KXDesignStyle& theBookTemplate);
    void onBackButtonClick();

private:
    QWidget* createPage(int margin, int spacing);
    void configureTemplatesList(KXContentListView* list, KXContentController* controller);
    void setupLayout(QWidget* templatesPage, const QList<QWidget*>& templatesParts, QWidget* pagesPage,
                     QWidget* pages);

    QStackedWidget* myStack = nullptr;
    QLabel* myNameLabel = nullptr;
    QAbstractButton* myBackButton = nullptr;
};
