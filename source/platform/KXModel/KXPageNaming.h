#pragma once

#include "KXSingleton.h"

#include <QCoreApplication>
#include <QStringList>

// The names of the cards of card games, in the order the card products
// number their pages.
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

private:
    KXPageNaming() = default;
};
