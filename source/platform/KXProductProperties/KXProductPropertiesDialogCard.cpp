/*
 * Adds a list of ten card numbers to the form of the base dialog. Each entry carries its number as
 * item data, and both the setter and the getter go by that number, not by the row. The list of
 * empty cards affects only the entry texts, which are fixed in the constructor.
 */
#include "KXProductPropertiesDialogCard.h"

#include <QComboBox>
#include <QFormLayout>

namespace {
// A set of different cards holds at most ten.
const int MAX_CARDS = 10;
}

KXProductPropertiesDialogCard::KXProductPropertiesDialogCard(const KXArticle& article,
                                                             const KXModelAddOnStatistic& statistic, QWidget* parent,
                                                             const KXArticleList& convertible,
                                                             QList<int> emptyVarioCards, int pageCount)
    : KXProductPropertiesDialogAbstract(article, statistic, parent, QStringLiteral("KXProductPropertiesDialogCard")),
      myConvertible(convertible), myEmptyCards(emptyVarioCards)
{
    Q_UNUSED(pageCount)
    myCards = new QComboBox(this);
    myCards->setObjectName(QStringLiteral("CardComboBox"));
    for (int card = 1; card <= MAX_CARDS; ++card) {
        const QString text = myEmptyCards.contains(card) ? tr("Karte %1 (leer)").arg(card) : tr("Karte %1").arg(card);
        myCards->addItem(text, card);
    }
    form()->addRow(tr("Karte:"), myCards);
}

void KXProductPropertiesDialogCard::setCurrentlySelectedCardNumber(int card)
{
    const int row = myCards->findData(card);
    // findData gives -1 for a number that is not in the list, such as 0 or 11; the first card is
    // then selected.
    myCards->setCurrentIndex(row < 0 ? 0 : row);
}

int KXProductPropertiesDialogCard::currentIndex() const
{
    // Despite the name this is the card number, not the row: the third row gives 3.
    return myCards->currentData().toInt();
}

KXArticleList KXProductPropertiesDialogCard::offeredArticles() const
{
    return myConvertible.isEmpty() ? KXProductPropertiesDialogAbstract::offeredArticles() : myConvertible;
}
