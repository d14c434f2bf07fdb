#include "KXAutoBookScreenImages.h"

#include "KXThumbnailCache.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>

KXAutoBookScreenImages::KXAutoBookScreenImages(QWidget* parent)
    : QWidget(parent), myList(new QListWidget()), myCounts(new QLabel()), myVideos(new QLabel())
{
    setObjectName(QStringLiteral("KXAutoBookScreenImages"));
    auto* column = new QVBoxLayout(this);
    myList->setViewMode(QListView::IconMode);
    myList->setIconSize(QSize(96, 96));
    myList->setResizeMode(QListView::Adjust);
    myList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    column->addWidget(myCounts);
    column->addWidget(myList, 1);
    myVideos->setTextFormat(Qt::RichText);
    myVideos->hide();
    column->addWidget(myVideos);
    connect(myVideos, &QLabel::linkActivated, this, &KXAutoBookScreenImages::requestVideoAdvertisingDialog);
    setFotoCount(0);
}

QStringList KXAutoBookScreenImages::fotoPaths() const
{
    QStringList paths;
    for (int i = 0; i < myList->count(); ++i)
        paths << myList->item(i)->data(Qt::UserRole).toString();
    return paths;
}

void KXAutoBookScreenImages::setFotoPaths(const QStringList& paths)
{
    myList->clear();
    for (const QString& path : paths) {
        auto* item = new QListWidgetItem(QFileInfo(path).fileName(), myList);
        item->setData(Qt::UserRole, path);
        const QImage image = KXThumbnailCache::instance()->thumbnail(path);
        if (!image.isNull())
            item->setIcon(QPixmap::fromImage(image.scaled(96, 96, Qt::KeepAspectRatio)));
    }
    setFotoCount(paths.size());
}

bool KXAutoBookScreenImages::areFotosShown() const
{
    return myList->count() > 0;
}

void KXAutoBookScreenImages::removeSelectedFotos()
{
    QStringList removed;
    for (QListWidgetItem* item : myList->selectedItems()) {
        removed << item->data(Qt::UserRole).toString();
        delete item;
    }
    if (removed.isEmpty())
        return;
    setFotoCount(myList->count());
    emit fotosToBeRemoved(removed);
}

void KXAutoBookScreenImages::setFotoCount(int count)
{
    myCounts->setText(count == 1 ? tr("1 Foto ausgewählt") : tr("%1 Fotos ausgewählt").arg(count));
}

QString KXAutoBookScreenImages::videoCountText() const
{
    return myVideos->text();
}

void KXAutoBookScreenImages::restoreFilterTo(int filter)
{
    myFilter = filter;
}

void KXAutoBookScreenImages::setVideoCount(int used, int available, int maximum, const QString& hint)
{
    myVideos->setVisible(available > 0);
    QString text = tr("%1 von %2 Videos im Buch (höchstens %3)").arg(used).arg(available).arg(maximum);
    if (!hint.isEmpty())
        text += QStringLiteral(" <a href=\"video\">%1</a>").arg(hint.toHtmlEscaped());
    myVideos->setText(text);
}
