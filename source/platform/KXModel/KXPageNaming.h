#pragma once

#include "KXArticle.h"
#include "KXSingleton.h"

#include <QCoreApplication>
#include <QStringList>

// The names of the cards of card games, in the order the card products
// number their pages.
class KXScene;

class KXPageNaming : public KXSingleton<KXPageNaming>
{
    Q_DECLARE_TR_FUNCTIONS(KXPageNaming)
    friend class KXSingleton<KXPageNaming>;

public:
    // 52 cards: four suits of Ass down to 2.
    QStringList pokerSuits() const;
    // 40 cards: the 20 Doppelkopf cards twice.
    QStringList sheepsheadSuits() const;
    // 32 cards: groups 1 to 8 of A to D.
    QStringList quartetSuits() const;
    // The name of the card a double page shows, in the product's naming
    // style (KXPageNamingStyle): the card's name in a card game, else
    // "Karte <n>"; a calendar's first page is its "Titelblatt". The offset
    // counts on from the card, for a part of a vario product; role 0 is the
    // only one.
    QString renderAsText(const KXArticle& article, const KXScene* scene, int pageOffset, int role, int style) const;

private:
    KXPageNaming() = default;
};
