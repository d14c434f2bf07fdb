#include "KXBookPagePlan.h"

#include "KXTesselMediaItem.h"
#include "KXTesselScope.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

void appendPage(KXTesselScope& scope, tessel_handle page, const QHash<void*, int>& positions,
                QVector<QVector<int>>& pages)
{
    const libtessel_table& t = scope.t();
    const tessel_handle items = scope.hold(t.Page_mediaItems(page));
    QVector<int> photos;
    const int count = scope.size(items);
    for (int i = 0; i < count; ++i) {
        // The pages hold the distribution items given, the same handles.
        const tessel_handle item = scope.at(items, i);
        const int position = positions.value(item.object, -1);
        if (position >= 0)
            photos << position;
    }
    pages << photos;
}

}

QVector<QVector<int>> KXBookPagePlan::plan(const QVector<KXPhotoAnalysis>& photos, const QStringList& momentIds,
                                           int pageCount, int maxPerPage)
{
    QVector<QVector<int>> pages(qMax(0, pageCount));
    if (photos.isEmpty() || pageCount < 1)
        return pages;
    // With no more photos than pages the library keeps the order given: capture order.
    QVector<int> order(photos.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&photos](int a, int b) {
        if (photos.at(a).takenMs != photos.at(b).takenMs)
            return photos.at(a).takenMs < photos.at(b).takenMs;
        return photos.at(a).id < photos.at(b).id;
    });

    KXTesselScope scope;
    const libtessel_table& t = scope.t();
    const tessel_handle items = scope.newList();
    QHash<void*, int> positions;
    for (int i : order) {
        const QString moment = momentIds.value(i).isEmpty() ? QStringLiteral("alone-") + photos.at(i).id
                                                             : momentIds.value(i);
        const tessel_handle media = KXTesselMediaItem::build(scope, photos.at(i));
        const tessel_handle momentId = scope.hold(t.MomentId_new(moment.toUtf8().constData()));
        const tessel_handle item = scope.hold(t.DistributionItem_new(media, momentId));
        positions.insert(item.object, i);
        scope.append(items, item);
    }
    const tessel_handle distributor = scope.hold(t.SmartPhotoDistributor_new());
    const tessel_handle constraints = scope.hold(t.PageConstraints_new(pageCount, qMax(1, maxPerPage)));
    const tessel_handle doublePages = scope.hold(t.SmartPhotoDistributor_distribute(distributor, items, constraints));

    QVector<QVector<int>> sides;
    const int count = scope.size(doublePages);
    for (int i = 0; i < count; ++i) {
        const tessel_handle doublePage = scope.at(doublePages, i);
        appendPage(scope, scope.hold(t.DoublePage_leftPage(doublePage)), positions, sides);
        appendPage(scope, scope.hold(t.DoublePage_rightPage(doublePage)), positions, sides);
    }
    // The first left and the last right side face the covers: no pages of the
    // book. They stay empty but for a book of one double page.
    if (sides.size() > 2) {
        sides[1] = sides.first() + sides.at(1);
        sides[sides.size() - 2] += sides.last();
        sides.removeFirst();
        sides.removeLast();
    }
    // Photos on sides beyond the book's pages join its last page.
    for (int i = 0; i < sides.size(); ++i)
        pages[qMin(i, pageCount - 1)] += sides.at(i);
    return pages;
}
