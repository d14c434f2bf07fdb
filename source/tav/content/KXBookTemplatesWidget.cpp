/*
 * Switches between two stacked pages: the list of book templates at index 0 and the double pages
 * of one template at index 1. setupLayout() creates the stack, the back button and the name label,
 * so it must run before the methods that show or query a page. The pages given to it need a layout
 * already, as those from createPage() have.
 */
#include "KXBookTemplatesWidget.h"

#include "KXApplicationLocale.h"
#include "KXContentListView.h"
#include "KXDesignStyleListView.h"
#include "KXDesignStyleSelectionControllerAbstract.h"
#include "KXThematicCategoryTranslationRegistry.h"
#include "KXWidgetFactory.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

QWidget* KXBookTemplatesWidget::createPage(int margin, int spacing)
{
    auto* page = new QFrame(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(spacing);
    return page;
}

// Fits the list to this widget as far as its type allows: both casts may fail, and then just that
// step is left out. The single column is set for any list.
void KXBookTemplatesWidget::configureTemplatesList(KXContentListView* list, KXContentController* controller)
{
    if (!list)
        return;
    if (auto* styles = qobject_cast<KXDesignStyleListView*>(list))
        styles->enableApplyToAll(true);
    if (auto* templates = qobject_cast<KXDesignStyleSelectionControllerAbstract*>(controller)) {
        // A Qt view refuses a selection model that works on a different model, so the controller's
        // one is shared only when both use the same model.
        if (list->model() == templates->selectionModel()->model())
            list->setSelectionModel(templates->selectionModel());
    }
    list->setGridColumns(1);
}

void KXBookTemplatesWidget::setupLayout(QWidget* templatesPage, const QList<QWidget*>& templatesParts,
                                        QWidget* pagesPage, QWidget* pages)
{
    // Null parts are skipped; the others keep their order from top to bottom.
    for (QWidget* part : templatesParts) {
        if (part)
            templatesPage->layout()->addWidget(part);
    }
    myBackButton = KXWidgetFactory::createBackButton(pagesPage, palette().color(QPalette::Highlight), tr("Zurück"));
    connect(myBackButton, &QAbstractButton::clicked, this, &KXBookTemplatesWidget::onBackButtonClick);
    myNameLabel = new QLabel(pagesPage);
    myNameLabel->setAlignment(Qt::AlignCenter);
    myNameLabel->setProperty("cssstyle", QStringLiteral("bookTemplatePageNameLabel"));
    pagesPage->layout()->addWidget(myBackButton);
    pagesPage->layout()->addWidget(myNameLabel);
    if (pages)
        pagesPage->layout()->addWidget(pages);

    myStack = new QStackedWidget(this);
    // The order of these two calls fixes the indexes: templates 0, pages 1. The other methods
    // switch by these numbers, and currentPage() returns them.
    myStack->addWidget(templatesPage);
    myStack->addWidget(pagesPage);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(myStack);
    myStack->setCurrentIndex(0);
}

int KXBookTemplatesWidget::currentPage() const
{
    return myStack->currentIndex();
}

QString KXBookTemplatesWidget::shownName() const
{
    return myNameLabel->text();
}

void KXBookTemplatesWidget::showBookTemplatePages(const KXDesignStyle& theBookTemplate)
{
    // The label holds the name translated for the application's locale, so shownName() returns
    // that and not the template's visibleName().
    myNameLabel->setText(KXThematicCategoryTranslationRegistry::instance()->translate(
        theBookTemplate.visibleName(), KXApplicationLocale::name()));
    myStack->setCurrentIndex(1);
}

void KXBookTemplatesWidget::onBackButtonClick()
{
    // Only the page changes; the label keeps the name of the last template shown.
    myStack->setCurrentIndex(0);
}
