/*
 * Lists the registry's design styles, or its book templates, that pass the pane's filter. update()
 * copies them into myStyles, and rows, previews and drags read that copy, so a change in the
 * registry shows after the next update() or, for a single style, after
 * invalidateThumbnailAllStyleKeys(). Thumbnails are drawn when first asked for and cached by
 * element id. The current and the last applied style are remembered by id and not by row, so they
 * outlast a reset.
 */
#include "KXDesignStyleListModelAbstract.h"

#include "KXDesignStyleDisplayingFilter.h"
#include "KXDesignStyleRegistry.h"
#include "KXDoublePagePreviewPainter.h"

#include <QMimeData>
#include <QTimer>

namespace {
// The ratio must match preferedIconRatio(): 300 / 150 = 2.0.
const QSize THUMBNAIL_SIZE(300, 150);
}

KXDesignStyleListModelAbstract::KXDesignStyleListModelAbstract(bool bookTemplates, QObject* parent)
    : KXContentListModel(parent), myBookTemplates(bookTemplates)
{
}

KXDesignStyleListModelAbstract::~KXDesignStyleListModelAbstract() = default;

void KXDesignStyleListModelAbstract::update()
{
    KXDesignStyleList shown;
    // With no filter, or one of another kind, the list becomes empty instead of showing
    // everything.
    if (const auto* styleFilter = dynamic_cast<const KXDesignStyleDisplayingFilter*>(filter())) {
        // The colour narrows the list only when this category is chosen and a valid spot colour is
        // set; otherwise the filter alone decides.
        const bool fitsToSpotColor = categorization().value(KXCategoryType::Thematic)
                                         .contains(KXThematicCategory::fitsToSpotColor());
        for (const KXDesignStyle& style : KXDesignStyleRegistry::instance()->styles()) {
            if (style.isBookTemplate() != myBookTemplates || !styleFilter->acceptsStyle(style))
                continue;
            // The colour the list is told narrows the styles made for spot colours.
            if (fitsToSpotColor && spotColor().isValid() && !style.spotColors().contains(spotColor()))
                continue;
            shown << style;
        }
    }
    // The rows are gathered beforehand, so views see one change from the old list to the new.
    // myStyles may be replaced only between these two calls, because indexes held by views lose
    // their meaning here. Clearing the cache has the thumbnails drawn from the new copies.
    beginResetModel();
    myStyles = shown;
    myThumbnails.clear();
    endResetModel();
}

KXDesignStyle KXDesignStyleListModelAbstract::designStyleAt(const QModelIndex& index) const
{
    // An index of another model, such as a proxy's, is refused because its row could stand for a
    // different style here.
    if (!index.isValid() || index.model() != this || index.row() >= myStyles.size())
        return KXDesignStyle();
    return myStyles.at(index.row());
}

QModelIndex KXDesignStyleListModelAbstract::modelIndex(const KXDesignStyle& style) const
{
    if (!style.isValid())
        return QModelIndex();
    for (int row = 0; row < myStyles.size(); ++row) {
        if (myStyles.at(row) == style)
            return index(row);
    }
    return QModelIndex();
}

int KXDesignStyleListModelAbstract::previewCount(const QModelIndex& index) const
{
    const KXDesignStyle style = designStyleAt(index);
    return style.isValid() ? style.exampleDoublePages().size() : 0;
}

QList<QPixmap> KXDesignStyleListModelAbstract::previewImages(const QModelIndex& index, const QSize& size)
{
    const KXDesignStyle style = designStyleAt(index);
    if (!style.isValid())
        return {};
    const QList<KXBookTemplateDoublePage> pages = style.exampleDoublePages();
    QList<QPixmap> placeholders;
    for (int i = 0; i < pages.size(); ++i) {
        QPixmap empty(size);
        empty.fill(QColor(0xee, 0xee, 0xee));
        placeholders << empty;
    }
    // The timer fires once control is back in the event loop, so the caller has its placeholders
    // before the drawn pictures arrive. There is one picture per placeholder, in the same order.
    // The pages are captured by value and do not depend on the list, and with this as context the
    // call is dropped if the model is destroyed first.
    QTimer::singleShot(0, this, [this, pages, size] {
        QList<QPixmap> drawn;
        for (const KXBookTemplateDoublePage& page : pages)
            drawn << KXDoublePagePreviewPainter::draw(page.leftLayout(), page.rightLayout(), size);
        emit popUpPreviewImageListUpdated(drawn);
    });
    return placeholders;
}

void KXDesignStyleListModelAbstract::invalidateThumbnailAllStyleKeys(const KXDesignStyle& style)
{
    if (!style.isValid())
        return;
    // Removing the cached picture is enough to have it redrawn: the dataChanged() below makes
    // views ask for the decoration again, and data() then finds no entry.
    myThumbnails.remove(style.designElementID().toString());
    // The registry's copy may know more elements by now.
    const KXDesignStyle known = KXDesignStyleRegistry::instance()->findStyleByDesignElementId(style.designElementID());
    const QModelIndex shown = modelIndex(style);
    if (!shown.isValid())
        return;
    // A style the registry no longer knows keeps its old copy, so the row does not turn into a
    // null style.
    if (known.isValid())
        myStyles[shown.row()] = known;
    emit dataChanged(shown, shown, {Qt::DecorationRole, MISSING_ELEMENTS_ROLE});
}

void KXDesignStyleListModelAbstract::setTrackLastAppliedDesignElement(bool track)
{
    if (track == myTrackLastApplied)
        return;
    myTrackLastApplied = track;
    // Only the answer to LAST_APPLIED_ROLE changes. The id is kept, so switching tracking on again
    // brings the mark back.
    refreshRow(myLastApplied, {LAST_APPLIED_ROLE});
}

void KXDesignStyleListModelAbstract::storeLastApplied(const KXDesignElementID& theStyle)
{
    // An invalid id and the id "0" both mean no style. They pass even while tracking is off, so
    // the remembered style can be forgotten at any time.
    const bool noStyle = !theStyle.isValid() || theStyle.toString() == QLatin1String("0");
    if (!myTrackLastApplied && !noStyle)
        return;
    const KXDesignElementID before = myLastApplied;
    myLastApplied = noStyle ? KXDesignElementID() : theStyle;
    // Both rows are repainted: the old one loses the mark and the new one gains it. refreshRow()
    // ignores an invalid id or a style the list does not show.
    refreshRow(before, {LAST_APPLIED_ROLE});
    refreshRow(myLastApplied, {LAST_APPLIED_ROLE});
}

void KXDesignStyleListModelAbstract::refreshRow(const KXDesignElementID& id, const QVector<int>& roles)
{
    if (!id.isValid())
        return;
    // This nameless style serves only as a search key, which works as long as styles compare equal
    // by id whatever their name.
    const QModelIndex shown = modelIndex(KXDesignStyle(id, QString()));
    if (shown.isValid())
        emit dataChanged(shown, shown, roles);
}

int KXDesignStyleListModelAbstract::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : myStyles.size();
}

QVariant KXDesignStyleListModelAbstract::data(const QModelIndex& index, int role) const
{
    // The invalid index stands for the whole list, so the keyword's matches are answered before
    // any row is looked up.
    if (!index.isValid())
        return role == KEYWORD_MATCHES_ROLE ? QVariant::fromValue(keywordMatches()) : QVariant();
    const KXDesignStyle style = designStyleAt(index);
    if (!style.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return style.visibleName();
    case Qt::ToolTipRole:
        return QStringLiteral("%1 (%2)").arg(style.visibleName(), style.designElementID().toString());
    case Qt::DecorationRole: {
        const QString key = style.designElementID().toString();
        if (!myThumbnails.contains(key)) {
            // first() needs a style with at least one example page.
            const KXBookTemplateDoublePage first = style.exampleDoublePages().first();
            myThumbnails.insert(key, KXDoublePagePreviewPainter::draw(first.leftLayout(), first.rightLayout(), THUMBNAIL_SIZE));
        }
        return myThumbnails.value(key);
    }
    case CHECK_STATE_ROLE:
        return style.designElementID() == myCurrent ? Qt::Checked : Qt::Unchecked;
    case DESIGN_ELEMENT_ID_ROLE:
        return style.designElementID().toString();
    case LAST_APPLIED_ROLE:
        return myTrackLastApplied && style.designElementID() == myLastApplied;
    case MISSING_ELEMENTS_ROLE:
        return !style.missingDesignElementIDs().isEmpty();
    default:
        return QVariant();
    }
}

// Searches the registry and not myStyles, so styles that the filter hides are found as well. A
// blank keyword gives the same empty set as a keyword without matches.
KXDesignElementIDSet KXDesignStyleListModelAbstract::keywordMatches() const
{
    KXDesignElementIDSet ids;
    const QString keyword = searchKeyword().trimmed();
    if (keyword.isEmpty())
        return ids;
    for (const KXDesignStyle& style : KXDesignStyleRegistry::instance()->styles()) {
        if (style.isBookTemplate() != myBookTemplates)
            continue;
        QStringList words{style.visibleName(), style.designElementID().toString()};
        for (const KXThematicCategory& category : style.thematicCategories(1))
            words << category.visibleName();
        for (const QString& word : qAsConst(words)) {
            if (word.contains(keyword, Qt::CaseInsensitive)) {
                ids.insert(style.designElementID());
                break;
            }
        }
    }
    return ids;
}

bool KXDesignStyleListModelAbstract::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const KXDesignStyle style = designStyleAt(index);
    if (role != CHECK_STATE_ROLE || !style.isValid())
        return false;
    // Unchecking clears the current style only if this row is the current one; unchecking another
    // row leaves it alone.
    if (value.toBool())
        myCurrent = style.designElementID();
    else if (myCurrent == style.designElementID())
        myCurrent = KXDesignElementID();
    emit dataChanged(index, index, {CHECK_STATE_ROLE});
    return true;
}

Qt::ItemFlags KXDesignStyleListModelAbstract::flags(const QModelIndex& index) const
{
    if (!designStyleAt(index).isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList KXDesignStyleListModelAbstract::mimeTypes() const
{
    return {KXDesignStyleList::mimeType(), KXSpotColor::mimeType()};
}

QMimeData* KXDesignStyleListModelAbstract::mimeData(const QModelIndexList& indexes) const
{
    KXDesignStyleList styles;
    for (const QModelIndex& index : indexes) {
        const KXDesignStyle style = designStyleAt(index);
        if (style.isValid())
            styles << style;
    }
    // Without data the view starts no drag.
    if (styles.isEmpty())
        return nullptr;
    // The caller owns the returned object. The spot colour travels with the styles, so the
    // receiver can read both from one drag.
    auto* mime = new QMimeData();
    styles.writeTo(mime);
    selectedSpotColor().writeTo(mime);
    return mime;
}
