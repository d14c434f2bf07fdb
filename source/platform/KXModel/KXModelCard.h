#pragma once

#include "KXModel.h"

// A card product: cards of several sub-pages (front, inside, back), shown
// in two storyboards. A multi-card (vario) product whose user designed just
// one card can be made the single-card article it then is.
class KXModelCard : public KXModel
{
    Q_OBJECT

public:
    explicit KXModelCard(int subPagesPerCard = 2, QObject* parent = nullptr);

    bool useTwoStoryBoards() const override { return true; }
    int subPagesPerCard() const override { return mySubPagesPerCard; }
    int cardCount() const;
    // The number (from 1) of the only designed card of a vario product of
    // several cards; 0 when none or several are designed.
    int indexOfSingleDesignedVarioCard() const;
    // The single-card article a vario product with one designed card becomes.
    KXArticle varioEasyConversionTarget() const { return KXArticle::createFromArticleId(myEasyTargetId); }
    void setVarioEasyConversionTarget(int articleId) { myEasyTargetId = articleId; }
    // The numbers (from 1) of the cards none of whose sub-pages has content.
    QList<int> listOfEmptyVarioCards() const;
    // The number (from 1) of the card the double page belongs to; 0 for none of ours.
    int cardNumberForScene(const KXScene* scene) const;
    // The first sub-page of the card with the number (from 1); none past the last card.
    KXScene* startScene(int cardNumber) const;
    // Converted, the product is one of the target article and no vario product any more.
    KXModelConversionResult convertTo(const KXConfiguredArticle& target, KXScene* keptScene, bool silently) override;

private:
    int mySubPagesPerCard;
    int myEasyTargetId = 0;
};
