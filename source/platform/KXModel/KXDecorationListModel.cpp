/*
 * Lists the registry's decorations of one jig type that pass the filter and renders, caches and
 * drags them. update() rebuilds the rows from KXDecorationRegistry, whose pointers they hold
 * without owning them. Icons are drawn on demand in data() and cached by id, already mirrored and
 * scaled, so a change of mirror rule or item size empties the cache.
 */
#include "KXDecorationListModel.h"

#include "KXDecorationFilterAbstract.h"
#include "KXDecorationRegistry.h"
#include "KXThumbnailCache.h"

#include <QMimeData>

// The constructor reads nothing: rows appear once setFilter(), update() or the registry's reloaded
// signal runs.
KXDecorationListModel::KXDecorationListModel(int jigType, QObject* parent)
    : KXContentListModel(parent), myJigType(jigType)
{
    // Decorations read or added later show at once.
    connect(KXDecorationRegistry::instance(), &KXXMLBasedRegistry::reloaded, this, &KXDecorationListModel::update);
}

void KXDecorationListModel::update()
{
    beginResetModel();
    myDecorations.clear();
    // Without a filter, or with one that is not a KXDecorationFilterAbstract, the list stays
    // empty.
    const auto* decorationFilter = dynamic_cast<const KXDecorationFilterAbstract*>(filter());
    if (decorationFilter) {
        for (KXAbstractDecoration* decoration : KXDecorationRegistry::instance()->decorations()) {
            if (decoration->jigType() == myJigType && decorationFilter->acceptsDecoration(*decoration))
                myDecorations << decoration;
        }
    }
    endResetModel();
}

KXAbstractDecoration* KXDecorationListModel::decorationAt(const QModelIndex& index) const
{
    // The row is checked too, because an index kept from before a reset may point past a list that
    // has become shorter.
    if (!index.isValid() || index.model() != this || index.row() >= myDecorations.size())
        return nullptr;
    return myDecorations.at(index.row());
}

KXAbstractDecorationList KXDecorationListModel::decorationsAt(const QModelIndexList& indexes) const
{
    KXAbstractDecorationList result;
    for (const QModelIndex& index : indexes) {
        // Several indexes of the same row yield its decoration once.
        if (KXAbstractDecoration* decoration = decorationAt(index); decoration && !result.contains(decoration))
            result << decoration;
    }
    return result;
}

QModelIndex KXDecorationListModel::indexOfDesignElementID(const KXDesignElementID& id) const
{
    for (int row = 0; row < myDecorations.size(); ++row) {
        if (myDecorations.at(row)->designElementID() == id)
            return index(row);
    }
    return QModelIndex();
}

KXThematicCategorySet KXDecorationListModel::selectedCategories() const
{
    return categorization().value(KXCategoryType::Thematic);
}

KXThematicCategorySet KXDecorationListModel::primaryCategories() const
{
    return categorization().value(KXCategoryType::Primary);
}

void KXDecorationListModel::setMirrorX(bool on)
{
    setMirrorBit(1, on);
}

void KXDecorationListModel::setMirrorY(bool on)
{
    setMirrorBit(2, on);
}

// The icons show the decorations as they will be dropped.
void KXDecorationListModel::setMirrorBit(int bit, bool on)
{
    // The two bits change independently: with rule 1, switching Y on gives 1 | 2 = 3, and
    // switching X off after that gives 3 & ~1 = 2.
    const int rule = on ? (myMirrorRule | bit) : (myMirrorRule & ~bit);
    if (rule == myMirrorRule)
        return;
    myMirrorRule = rule;
    // The cache key is the id alone, so icons drawn under the old rule must go before the views
    // are told to repaint.
    myIcons.clear();
    if (!myDecorations.isEmpty())
        emit dataChanged(index(0), index(myDecorations.size() - 1), {Qt::DecorationRole});
}

void KXDecorationListModel::setItemSize(const QSize& size)
{
    if (size == myItemSize)
        return;
    myItemSize = size;
    // The size is not part of the cache key either; icons of the old size would otherwise still be
    // found.
    myIcons.clear();
}

int KXDecorationListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent, being a row, has no children.
    return parent.isValid() ? 0 : myDecorations.size();
}

KXDesignElementIDSet KXDecorationListModel::keywordMatches() const
{
    KXDesignElementIDSet ids;
    // fitsKeyword() accepts everything for an empty keyword, so this check is what makes "no
    // search" give no matches.
    if (searchKeyword().trimmed().isEmpty())
        return ids;
    // The search runs over the registry and not over myDecorations, which the chosen categories
    // have already narrowed.
    for (const KXAbstractDecoration* decoration : KXDecorationRegistry::instance()->decorations()) {
        if (decoration->jigType() == myJigType && KXDecorationFilterAbstract::fitsKeyword(*decoration, searchKeyword()))
            ids.insert(decoration->designElementID());
    }
    return ids;
}

QVariant KXDecorationListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index stands for the list as a whole, which lets a caller ask for the keyword
    // matches through data().
    if (!index.isValid())
        return role == KEYWORD_MATCHES_ROLE ? QVariant::fromValue(keywordMatches()) : QVariant();
    const KXAbstractDecoration* decoration = decorationAt(index);
    if (!decoration)
        return QVariant();
    const QString id = decoration->designElementID().toString();
    // The pictures speak for themselves: no text under them.
    switch (role) {
    case Qt::UserRole:
        return id;
    case Qt::ToolTipRole:
        return decoration->fileName().isEmpty() ? id : QStringLiteral("%1 %2").arg(id, decoration->fileName());
    case Qt::DecorationRole: {
        auto cached = myIcons.constFind(id);
        if (cached != myIcons.cend())
            return *cached;
        const QString file = KXDecorationRegistry::instance()->imageFile(decoration->designElementID());
        QImage image = file.isEmpty() ? QImage() : KXThumbnailCache::instance()->thumbnail(file, myItemSize);
        // The picture keeps its proportions inside the item size: at 72x72, one twice as wide as
        // high becomes 72x36.
        if (!image.isNull())
            image = image.mirrored(mirrorX(), mirrorY()).scaled(myItemSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        const QPixmap icon = QPixmap::fromImage(image);
        // An empty pixmap is stored as well, so a decoration without a picture is not looked up
        // again until the cache is cleared.
        myIcons.insert(id, icon);
        return icon;
    }
    default:
        return QVariant();
    }
}

Qt::ItemFlags KXDecorationListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = KXContentListModel::flags(index);
    if (decorationAt(index))
        flags |= Qt::ItemIsDragEnabled;
    return flags;
}

QStringList KXDecorationListModel::mimeTypes() const
{
    return {KXDecorationRegistry::mimeType()};
}

QMimeData* KXDecorationListModel::mimeData(const QModelIndexList& indexes) const
{
    QList<KXDesignElementID> ids;
    for (const KXAbstractDecoration* decoration : decorationsAt(indexes))
        ids << decoration->designElementID();
    // The caller takes over the new object.
    auto* data = new QMimeData();
    KXDecorationRegistry::writeIds(ids, data);
    return data;
}
