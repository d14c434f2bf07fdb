/*
 * Shows the registry's cliparts as an icon list and hands out their design element ids. Each item
 * keeps its id as text under Qt::UserRole; double click, drag and selectDecoration() all work from
 * that text. The list is filled on first use, by showEvent() or selectDecoration(), and after that
 * only by reload().
 */
#include "KXClipartSelectionWidget.h"

#include "KXDecorationRegistry.h"
#include "KXThumbnailCache.h"

#include <QMimeData>
#include <QPixmap>

KXClipartSelectionWidget::KXClipartSelectionWidget(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("clipartSelectionList"));
    setViewMode(QListView::IconMode);
    setIconSize(QSize(72, 72));
    setGridSize(QSize(90, 90));
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // Dragging is switched on after setMovement(), because Static movement turns it off.
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { emit clipartChosen(item->data(Qt::UserRole).toString()); });
}

void KXClipartSelectionWidget::reload()
{
    clear();
    KXDecorationRegistry* registry = KXDecorationRegistry::instance();
    for (KXDecorationClipart* clipart : registry->cliparts()) {
        const QString id = clipart->designElementID().toString();
        // The list as parent appends the item and owns it; clear() deletes it.
        auto* item = new QListWidgetItem(this);
        item->setData(Qt::UserRole, id);
        item->setToolTip(id);
        const QImage image = KXThumbnailCache::instance()->thumbnail(registry->imageFile(clipart->designElementID()));
        // A clipart without a thumbnail stays in the list without a picture and can still be
        // dragged and chosen.
        if (!image.isNull())
            item->setIcon(QPixmap::fromImage(image.scaled(iconSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
}

void KXClipartSelectionWidget::selectDecoration(const KXDesignElementID& id)
{
    if (count() == 0)
        reload();
    // Stops at the first match; an unknown id leaves the current item and the selection as they
    // were.
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(Qt::UserRole).toString() == id.toString()) {
            setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            scrollToItem(item(row));
            return;
        }
    }
}

QStringList KXClipartSelectionWidget::mimeTypes() const
{
    return {KXDecorationRegistry::mimeType()};
}

// The drag that requests the data takes ownership of it.
QMimeData* KXClipartSelectionWidget::mimeData(const QList<QListWidgetItem*> items) const
{
    QList<KXDesignElementID> ids;
    for (const QListWidgetItem* item : items)
        ids << KXDesignElementID(item->data(Qt::UserRole).toString());
    auto* data = new QMimeData();
    KXDecorationRegistry::writeIds(ids, data);
    return data;
}

void KXClipartSelectionWidget::showEvent(QShowEvent* event)
{
    // Cliparts are read when the editor is built, after the dock.
    if (count() == 0)
        reload();
    QListWidget::showEvent(event);
}
