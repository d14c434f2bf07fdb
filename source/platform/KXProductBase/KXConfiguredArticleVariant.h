#pragma once

#include "KXArticleVariants.h"

// One variant an article offers, as a choice: its value is what the
// choice is called (the spot colour "gold" of a spot-colour finish).
class KXConfiguredArticleVariant
{
public:
    // No choice: an add-on taken with its defaults.
    KXConfiguredArticleVariant() = default;
    explicit KXConfiguredArticleVariant(const KXArticleVariants& variants) : myVariants(variants) {}
    bool isValid() const { return myVariants.isValid(); }
    // The value of the variant's first key.
    QString value() const { return isValid() ? myVariants.value(myVariants.keys().first()) : QString(); }
    KXArticleVariants toArticleVariants() const { return myVariants; }

private:
    KXArticleVariants myVariants;
};
