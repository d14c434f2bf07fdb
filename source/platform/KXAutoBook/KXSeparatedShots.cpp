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

}

void KXSeparatedShots::separate(QList<KXFotoList>& pages, const QVector<int>& doublePageOf,
                                const QHash<QString, QString>& momentOf)
{
    QMap<int, QVector<int>> pagesOf;
    for (int page = 0; page < pages.size() && page < doublePageOf.size(); ++page)
        pagesOf[doublePageOf.at(page)] << page;
    const QList<int> doublePages = pagesOf.keys();
    for (int d = 0; d < doublePages.size(); ++d) {
        const QVector<int>& here = pagesOf[doublePages.at(d)];
        for (int page : here) {
            for (int i = 0; i < pages.at(page).size(); ++i) {
                const Place second{page, i};
                const QString moment = momentOfPhoto(pages.at(page).at(i), momentOf);
                // Only a later shot of a moment moves: the first stays where the plan put it.
                bool earlier = false;
                for (int p : here) {
                    const int end = p == page ? i : pages.at(p).size();
                    for (int j = 0; j < end; ++j)
                        earlier = earlier || momentOfPhoto(pages.at(p).at(j), momentOf) == moment;
                    if (p == page)
                        break;
                }
                if (!earlier)
                    continue;
                // The nearest double page, later ones first, where the exchange suits both.
                bool moved = false;
                for (int distance = 1; distance < doublePages.size() && !moved; ++distance) {
                    for (int e : {d + distance, d - distance}) {
                        if (moved || e < 0 || e >= doublePages.size())
                            continue;
                        const QVector<int>& there = pagesOf[doublePages.at(e)];
                        if (countOn(pages, there, moment, momentOf, Place()) > 0)
                            continue;
                        for (int q : there) {
                            for (int k = 0; k < pages.at(q).size() && !moved; ++k) {
                                const QString other = momentOfPhoto(pages.at(q).at(k), momentOf);
                                if (countOn(pages, here, other, momentOf, second) > 0)
                                    continue;
                                std::swap(pages[page][i], pages[q][k]);
                                moved = true;
                            }
                        }
                    }
                }
            }
        }
    }
}
