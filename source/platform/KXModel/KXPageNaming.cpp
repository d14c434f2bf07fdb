/*
 * Builds the card names of the supported games and picks the one that belongs to a scene.
 * renderAsText turns the scene's number into a zero-based card index, chooses a name list by the
 * style bits and falls back to a numbered name. The order of the lists therefore decides which
 * page gets which name.
 */
#include "KXPageNaming.h"

#include "KXModel.h"
#include "KXScene.h"

#include <QtGlobal>

namespace {
const int CALENDARS = 0x2;

QStringList suits()
{
    return {KXPageNaming::tr("Kreuz"), KXPageNaming::tr("Pik"), KXPageNaming::tr("Herz"), KXPageNaming::tr("Karo")};
}

QStringList cardsOf(const QStringList& ranks)
{
    QStringList cards;
    // Suits form the outer loop, so a suit is complete before the next begins: with five ranks,
    // index 5 is the first card of Pik.
    for (const QString& suit : suits()) {
        for (const QString& rank : ranks)
            cards << suit + QLatin1Char(' ') + rank;
    }
    return cards;
}
}

QStringList KXPageNaming::pokerSuits() const
{
    return cardsOf({tr("Ass"), tr("König"), tr("Dame"), tr("Bube"), QStringLiteral("10"), QStringLiteral("9"),
                    QStringLiteral("8"), QStringLiteral("7"), QStringLiteral("6"), QStringLiteral("5"),
                    QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2")});
}

QStringList KXPageNaming::sheepsheadSuits() const
{
    const QStringList once = cardsOf({tr("Ass"), QStringLiteral("10"), tr("König"), tr("Dame"), tr("Bube")});
    return once + once;
}

QStringList KXPageNaming::quartetSuits() const
{
    QStringList cards;
    for (int group = 1; group <= 8; ++group) {
        for (const QChar letter : QStringLiteral("ABCD"))
            cards << QString::number(group) + letter;
    }
    return cards;
}

QString KXPageNaming::renderAsText(const KXArticle& article, const KXScene* scene, int pageOffset, int role,
                                   int style) const
{
    Q_UNUSED(role)
    const KXModel* product = scene ? scene->model() : nullptr;
    // Integer division gives all sub-pages of a card the same index: with two per card, scenes 4
    // and 5 both yield 2. The lower bound of 1 prevents a division by zero.
    const int card = product ? product->sceneNumber(scene) / qMax(1, product->subPagesPerCard()) : 0;
    const int index = card + qMax(0, pageOffset);
    // A calendar opens with its title page.
    if (article.hasArticleClass(KXArticleClass(CALENDARS)) && index == 0)
        return tr("Titelblatt");
    QStringList names;
    if (style & 0x800)
        names = pokerSuits();
    else if (style & 0x10000)
        names = sheepsheadSuits();
    else if (style & 0x2000)
        names = quartetSuits();
    // Past the end of the list, or without a list, the card is numbered from 1: index 52 in the
    // poker style gives "Karte 53".
    return index < names.size() ? names.at(index) : tr("Karte %1").arg(index + 1);
}
