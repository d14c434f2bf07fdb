#pragma once

#include "KXArticleList.h"
#include "KXProductPropertiesDialogAbstract.h"

#include <QList>

class QComboBox;

// Properties of a card product: the article among the convertible ones
// (empty: every card) and, for a set of different cards, which card the
// change starts from. Empty cards are marked in the card list.
class KXProductPropertiesDialogCard : public KXProductPropertiesDialogAbstract
{
    Q_OBJECT

public:
    KXProductPropertiesDialogCard(const KXArticle& article, const KXModelAddOnStatistic& statistic, QWidget* parent,
                                  const KXArticleList& convertible, QList<int> emptyVarioCards, int pageCount);

    // The number (from 1) of the chosen card.
    void setCurrentlySelectedCardNumber(int card);
    int currentIndex() const;

protected:
    KXArticleList offeredArticles() const override;

private:
    KXArticleList myConvertible;
    QList<int> myEmptyCards;
    QComboBox* myCards = nullptr;
};
