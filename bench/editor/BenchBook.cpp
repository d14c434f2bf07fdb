/*
 * Builds the benchmark's book in memory through the model's own calls: each double page gets its
 * photo areas first, then a caption at the foot of the left page and a clipart at the foot of the
 * right one.
 */
#include "BenchBook.h"

#include "KXAreaClipart.h"
#include "KXAreaFoto.h"
#include "KXAreaText.h"
#include "KXAreaType.h"
#include "KXConfiguredDecoration.h"
#include "KXModel.h"
#include "KXPage.h"
#include "KXScene.h"

namespace {
// A4 portrait in tenths of a millimetre.
const QSizeF PAGE(2100, 2970);
const QStringList CLIPARTS{QStringLiteral("herz"), QStringLiteral("sonne"), QStringLiteral("stern")};
// Two photos per page, one above the other, with a margin.
const QRectF UPPER(150, 150, 1800, 1250);
// Starts 10 mm below the upper photo and ends at 2750, just above the clipart (2760) and the
// caption (2780).
const QRectF LOWER(150, 1500, 1800, 1250);
}

// The model has no parent, so it is the caller's to delete. The photos must not be empty, as the
// index is taken modulo their number; a shorter list starts over.
KXModel* BenchBook::create(const QStringList& photos)
{
    auto* model = new KXModel;
    model->setArticleId(1001);
    model->setTitle(QStringLiteral("Benchmark-Fotobuch"));
    int next = 0;
    for (int s = 0; s < DOUBLE_PAGES; ++s) {
        KXScene* scene = model->addScene();
        for (int side = 0; side < 2; ++side) {
            KXPage* page = scene->addPage(2);
            page->setSize(PAGE);
            for (const QRectF& frame : {UPPER, LOWER}) {
                auto* photo = page->addArea<KXAreaFoto>(KXAreaTypePhoto);
                photo->setRect(frame);
                photo->setFoto(KXFoto(photos.value(next++ % photos.size())));
            }
        }
        auto* text = scene->leftPage()->addArea<KXAreaText>(KXAreaTypeText);
        text->setRect(QRectF(150, 2780, 1800, 150));
        text->setText(QStringLiteral("Urlaubstag %1").arg(s + 1));
        auto* clipart = scene->pages().at(1)->addArea<KXAreaClipart>(KXAreaTypeClipart);
        clipart->setRect(QRectF(1750, 2760, 200, 200));
        clipart->setConfiguredClipart(KXConfiguredDecoration(KXDesignElementID(CLIPARTS.at(s % CLIPARTS.size()))));
    }
    return model;
}
