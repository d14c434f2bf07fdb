/*
 * Adds two widgets to a plain list view: a button in a strip below the viewport and an optional
 * placeholder laid over the viewport. Neither belongs to the item layout, so both are placed again
 * after each resize and each layout of the items. Painting checks the placeholder once more, since
 * the answer of paintPlaceholder() can change without either.
 */
#include "KXListView.h"

#include "KXAppearanceConfig.h"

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
    // Comes after the margins, because the button is placed by the viewport's geometry, which they
    // change.
    placeDownloadMoreButton();
}

void KXListView::setPlaceHolderWidget(QWidget* widget)
{
    myPlaceHolder = widget;
    updatePlaceHolderVisibility();
}

QColor KXListView::corporateColor() const
{
    return KXAppearanceConfig::instance()->color(0x100000000);
}

void KXListView::resizeEvent(QResizeEvent* event)
{
    QListView::resizeEvent(event);
    placeDownloadMoreButton();
    updatePlaceHolderVisibility();
}

void KXListView::doItemsLayout()
{
    QListView::doItemsLayout();
    placeDownloadMoreButton();
    updatePlaceHolderVisibility();
}

void KXListView::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    updatePlaceHolderVisibility();
}

void KXListView::updatePlaceHolderVisibility()
{
    // The guarded pointer is null when no widget was set and also once the widget has been
    // deleted.
    if (!myPlaceHolder)
        return;
    const bool show = paintPlaceholder();
    if (show) {
        // This geometry is in the view's coordinates, so the widget fits only as a direct child of
        // the view.
        myPlaceHolder->setGeometry(viewport()->geometry());
        myPlaceHolder->raise();
    }
    // isVisibleTo() gives the right answer even while the view itself is hidden. The comparison
    // spares a needless setVisible() on each paint.
    if (myPlaceHolder->isVisibleTo(this) != show)
        myPlaceHolder->setVisible(show);
}

void KXListView::placeDownloadMoreButton()
{
    myDownloadMoreButton->setVisible(myShowDownloadMore);
    if (!myShowDownloadMore)
        return;
    const QSize hint = myDownloadMoreButton->sizeHint();
    const QRect area = viewport()->geometry();
    // bottom() is the last row inside the rectangle: a viewport 200 high at top 0 ends at 199, so
    // the button starts at 200, the first row of the margin.
    myDownloadMoreButton->setGeometry(area.left(), area.bottom() + 1, area.width(), hint.height());
    myDownloadMoreButton->raise();
}
