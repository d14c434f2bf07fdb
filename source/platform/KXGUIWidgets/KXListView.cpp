#include "KXListView.h"

#include <QPushButton>
#include <QScrollBar>

KXListView::KXListView(QWidget* parent)
    : QListView(parent), myDownloadMoreButton(new QPushButton(tr("Weitere Inhalte online entdecken..."), this))
{
    myDownloadMoreButton->setObjectName(QStringLiteral("LastListElementDownloadMoreButton"));
    myDownloadMoreButton->setToolTip(myDownloadMoreButton->text());
    myDownloadMoreButton->hide();
    connect(myDownloadMoreButton, &QPushButton::clicked, this, &KXListView::downloadMoreButtonClicked);
}

void KXListView::setShowDownloadMoreButton(bool show)
{
    myShowDownloadMore = show;
    // Room below the last row, so the button never covers an element.
    setViewportMargins(0, 0, 0, show ? myDownloadMoreButton->sizeHint().height() : 0);
    placeDownloadMoreButton();
}

void KXListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    placeDownloadMoreButton();
}

void KXListView::doItemsLayout()
{
    QListView::doItemsLayout();
    placeDownloadMoreButton();
}

void KXListView::placeDownloadMoreButton()
{
    myDownloadMoreButton->setVisible(myShowDownloadMore);
    if (!myShowDownloadMore)
        return;
    const QSize hint = myDownloadMoreButton->sizeHint();
    const QRect area = viewport()->geometry();
    myDownloadMoreButton->setGeometry(area.left(), area.bottom() + 1, area.width(), hint.height());
    myDownloadMoreButton->raise();
}
