/*
 * Maps the flat list of scenes to cards numbered from 1, each taking mySubPagesPerCard scenes in a
 * row, and uses areas with content to tell designed cards from empty ones.
 */
#include "KXModelCard.h"

#include "KXScene.h"

#include <algorithm>

// At least 1 sub-page, since the card arithmetic divides by this number.
KXModelCard::KXModelCard(int subPagesPerCard, QObject* parent)
    : KXModel(parent), mySubPagesPerCard(std::max(1, subPagesPerCard))
{
}

int KXModelCard::cardCount() const
{
    // Rounds up, so a last card short of sub-pages still counts: 5 scenes at 2 per card give (5 +
    // 1) / 2 = 3 cards.
    return (scenes().size() + mySubPagesPerCard - 1) / mySubPagesPerCard;
}

int KXModelCard::indexOfSingleDesignedVarioCard() const
{
    if (!isVarioProduct() || cardCount() < 2)
        return 0;
    int designed = 0;
    for (int card = 1; card <= cardCount(); ++card) {
        bool hasContent = false;
        for (int i = 0; i < mySubPagesPerCard && !hasContent; ++i) {
            const KXScene* scene = sceneAt((card - 1) * mySubPagesPerCard + i);
            hasContent = scene && !scene->areas().withContent().isEmpty();
        }
        if (!hasContent)
            continue;
        if (designed != 0)
            return 0;
        designed = card;
    }
    return designed;
}

QList<int> KXModelCard::listOfEmptyVarioCards() const
{
    QList<int> empty;
    for (int card = 1; card <= cardCount(); ++card) {
        bool hasContent = false;
        for (int i = 0; i < mySubPagesPerCard && !hasContent; ++i) {
            const KXScene* scene = sceneAt((card - 1) * mySubPagesPerCard + i);
            hasContent = scene && !scene->areas().withContent().isEmpty();
        }
        if (!hasContent)
            empty << card;
    }
    return empty;
}

int KXModelCard::cardNumberForScene(const KXScene* scene) const
{
    const int index = sceneNumber(scene);
    // With 2 sub-pages per card, index 5 gives 5 / 2 + 1 = card 3, whose first scene startScene()
    // looks for at index 4.
    return index < 0 ? 0 : index / mySubPagesPerCard + 1;
}

KXScene* KXModelCard::startScene(int cardNumber) const
{
    return cardNumber < 1 ? nullptr : sceneAt((cardNumber - 1) * mySubPagesPerCard);
}

KXModelConversionResult KXModelCard::convertTo(const KXConfiguredArticle& target, KXScene* keptScene, bool silently)
{
    const KXModelConversionResult result = KXModel::convertTo(target, keptScene, silently);
    // An unnecessary conversion also counts as a success but converted nothing, so the vario flag
    // stays.
    if (result.isSuccess() && !result.conversionUnneccessary())
        setVarioProduct(false);
    return result;
}
