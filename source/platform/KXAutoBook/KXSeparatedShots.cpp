#include "KXSeparatedShots.h"

#include <QMap>

#include <utility>

namespace {

struct Place
{
    int page = -1;
    int index = -1;
};

QString momentOfPhoto(const KXFoto& foto, const QHash<QString, QString>& momentOf)
{
    const QString moment = momentOf.value(foto.path());
    return moment.isEmpty() ? QStringLiteral("alone:") + foto.path() : moment;
}

// How many photos of the moment lie on the double page, the place given left out.
int countOn(const QList<KXFotoList>& pages, const QVector<int>& pagesOfDoublePage, const QString& moment,
            const QHash<QString, QString>& momentOf, const Place& leftOut)
{
    int count = 0;
    for (int page : pagesOfDoublePage) {
        for (int i = 0; i < pages.at(page).size(); ++i) {
            if (page == leftOut.page && i == leftOut.index)
                continue;
            count += momentOfPhoto(pages.at(page).at(i), momentOf) == moment ? 1 : 0;
        }
    }
    return count;
}

// Whether the shots of the two moments still follow one another in the
// book (page after page) as the plan had them, which is the order they were
// taken in.
bool keepsOrder(const QList<KXFotoList>& pages, const QHash<QString, int>& planned, const QString& first,
                const QString& second, const QHash<QString, QString>& momentOf)
{
    QHash<QString, int> last;
    for (const KXFotoList& page : pages) {
        for (const KXFoto& foto : page) {
            const QString moment = momentOfPhoto(foto, momentOf);
            if (moment != first && moment != second)
                continue;
            const int rank = planned.value(foto.path());
            if (last.contains(moment) && last.value(moment) > rank)
                return false;
            last.insert(moment, rank);
        }
    }
    return true;
}

}

void KXSeparatedShots::separate(QList<KXFotoList>& pages, const QVector<int>& doublePageOf,
                                const QHash<QString, QString>& momentOf)
{
    QMap<int, QVector<int>> pagesOf;
    for (int page = 0; page < pages.size() && page < doublePageOf.size(); ++page)
        pagesOf[doublePageOf.at(page)] << page;
    const QList<int> doublePages = pagesOf.keys();
    QHash<QString, int> planned;
    for (const KXFotoList& page : pages)
        for (const KXFoto& foto : page)
            planned.insert(foto.path(), planned.size());
    for (int d = 0; d < doublePages.size(); ++d) {
        const QVector<int>& here = pagesOf[doublePages.at(d)];
        // The places of each moment's shots on this double page, as planned.
        QMap<QString, QVector<Place>> shotsOf;
        for (int page : here)
            for (int i = 0; i < pages.at(page).size(); ++i)
                shotsOf[momentOfPhoto(pages.at(page).at(i), momentOf)] << Place{page, i};
        for (auto shots = shotsOf.cbegin(); shots != shotsOf.cend(); ++shots) {
            const QString& moment = shots.key();
            // The last shot first, as far on as the shots before it need:
            // the j-th one to the j-th later double page or beyond, before
            // the one the shot after it went to. The first shot stays.
            int limit = doublePages.size();
            for (int j = shots.value().size() - 1; j >= 1; --j) {
                const Place second = shots.value().at(j);
                bool moved = false;
                for (int e = d + j; e < limit && !moved; ++e) {
                    const QVector<int>& there = pagesOf[doublePages.at(e)];
                    if (countOn(pages, there, moment, momentOf, Place()) > 0)
                        break;
                    for (int q : there) {
                        for (int k = 0; k < pages.at(q).size() && !moved; ++k) {
                            const QString other = momentOfPhoto(pages.at(q).at(k), momentOf);
                            if (countOn(pages, here, other, momentOf, second) > 0)
                                continue;
                            std::swap(pages[second.page][second.index], pages[q][k]);
                            moved = keepsOrder(pages, planned, moment, other, momentOf);
                            if (moved)
                                limit = e;
                            else
                                std::swap(pages[second.page][second.index], pages[q][k]);
                        }
                    }
                }
            }
        }
    }
}
