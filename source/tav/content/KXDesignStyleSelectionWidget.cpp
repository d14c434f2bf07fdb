/*
 * Lists the registry's styles by name and hands them out by drag or double click. The widget keeps
 * its own copy of the styles, and a row number stands for the same style in the list and in that
 * copy. Both are filled together, on first show or when a style is first looked for.
 */
#include "KXDesignStyleSelectionWidget.h"

#include "KXContentControllerRegistry.h"
#include "KXDesignStyleList.h"
#include "KXDesignStyleRegistry.h"

#include <QMimeData>

KXDesignStyleSelectionWidget::KXDesignStyleSelectionWidget(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("designStylesListView"));
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setToolTip(tr("Doppelklick: den Designstil auf ausgewählte Seiten anwenden"));
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        emit styleActivated(styleAt(row(item)), KXContentControllerRegistry::instance()->selectedSpotColor());
    });
}

KXDesignStyle KXDesignStyleSelectionWidget::styleAt(int row) const
{
    // value() returns a default style for a row outside the list, such as -1.
    return myStyles.value(row);
}

void KXDesignStyleSelectionWidget::reload()
{
    // Rows and styles are replaced together and in the same order, since styleAt() relies on equal
    // positions.
    clear();
    myStyles = KXDesignStyleRegistry::instance()->styles();
    for (const KXDesignStyle& style : qAsConst(myStyles)) {
        auto* item = new QListWidgetItem(style.isBookTemplate() ? tr("%1 (Buchvorlage)").arg(style.visibleName())
                                                                : style.visibleName(),
                                         this);
        item->setData(Qt::UserRole, style.designElementID().toString());
    }
}

void KXDesignStyleSelectionWidget::scrollToStyle(const KXDesignElementID& id)
{
    // The tab may not have been shown yet, in which case nothing has filled the list.
    if (count() == 0)
        reload();
    for (int row = 0; row < myStyles.size(); ++row) {
        if (myStyles.at(row).designElementID() == id) {
            // An id that matches no row leaves the current row alone.
            setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            scrollToItem(item(row));
            return;
        }
    }
}

QStringList KXDesignStyleSelectionWidget::mimeTypes() const
{
    return {KXDesignStyleList::mimeType()};
}

QMimeData* KXDesignStyleSelectionWidget::mimeData(const QList<QListWidgetItem*> items) const
{
    KXDesignStyleList styles;
    for (QListWidgetItem* each : items)
        styles << styleAt(row(each));
    auto* data = new QMimeData();
    styles.writeTo(data);
    return data;
}

void KXDesignStyleSelectionWidget::showEvent(QShowEvent* event)
{
    // Styles are read when the editor is built, after the dock.
    if (count() == 0)
        reload();
    QListWidget::showEvent(event);
}
