/*
 * Stacks two buttons and passes their clicks on as signals, leaving the change of pages to the
 * listener. The step size and the labels come from updatePageIncrement, which has to be called
 * again when the article changes.
 */
#include "KXStoryBoardPageButtons.h"

#include <QToolButton>
#include <QVBoxLayout>

KXStoryBoardPageButtons::KXStoryBoardPageButtons(const KXArticle& article, QWidget* parent)
    : QWidget(parent), myLayout(new QVBoxLayout(this)), myAdd(new QToolButton(this)), myRemove(new QToolButton(this))
{
    setObjectName(QStringLiteral("KXStoryBoardPageButtons"));
    myLayout->setContentsMargins(0, 0, 0, 0);
    myLayout->addWidget(myAdd);
    myLayout->addWidget(myRemove);
    connect(myAdd, &QToolButton::clicked, this, &KXStoryBoardPageButtons::addPagesClicked);
    connect(myRemove, &QToolButton::clicked, this, &KXStoryBoardPageButtons::removePagesClicked);
    // Until this call the increment is 0 and the buttons have no text; with an increment of 2 they
    // read "+2 Seiten" and "-2 Seiten".
    updatePageIncrement(article);
}

void KXStoryBoardPageButtons::updatePageIncrement(const KXArticle& article)
{
    // A double page of a photo book holds two pages; other products step by one.
    myPageIncrement = article.hasArticleClass(KXArticleClass(1)) ? 2 : 1;
    myAdd->setText(QStringLiteral("+%1 Seiten").arg(myPageIncrement));
    myRemove->setText(QStringLiteral("-%1 Seiten").arg(myPageIncrement));
}

void KXStoryBoardPageButtons::setLayoutAllignment(Qt::Alignment alignment)
{
    myAlignment = alignment;
    myLayout->setAlignment(alignment);
}
