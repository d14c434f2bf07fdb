/*
 * Changes the variant of a product and, unless templates are to be kept, clears those page
 * templates whose own variants contradict the new one.
 */
#include "KXModelGift.h"

#include "KXPage.h"

void KXModelGift::setProductVariant(const KXArticleVariants& variant, bool keepTemplates, bool silently)
{
    Q_UNUSED(silently)
    if (variant == productVariant())
        return;
    KXModel::setProductVariant(variant, keepTemplates, silently);
    if (!keepTemplates) {
        for (KXPage* page : pages()) {
            // The loop runs over a local map, because setCurrentTemplate() changes the page's
            // templates meanwhile.
            const QMap<int, KXConfiguredTemplate> used = page->currentTemplates();
            for (auto it = used.cbegin(); it != used.cend(); ++it) {
                const KXArticleVariants madeFor = it.value().articleVariants();
                for (const QString& key : madeFor.keys()) {
                    // Only a key present on both sides with different values counts: a template
                    // made for colour=red goes when colour=blue is chosen, while one that names no
                    // colour stays.
                    if (variant.keys().contains(key) && variant.value(key) != madeFor.value(key)) {
                        page->setCurrentTemplate(KXConfiguredTemplate(), it.key());
                        break;
                    }
                }
            }
        }
    }
    setChanged();
}
