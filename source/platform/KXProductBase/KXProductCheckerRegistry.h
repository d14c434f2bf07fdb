/*
 * Keeps the registered checkers and asks them in order of registration, stopping at the first
 * refusal.
 */
#pragma once

#include "KXProductChecker.h"
#include "KXSingleton.h"

#include <QList>

// The product checkers; a product is offered when every checker allows it.
class KXProductCheckerRegistry : public KXSingleton<KXProductCheckerRegistry>
{
    friend class KXSingleton<KXProductCheckerRegistry>;

public:
    void registerChecker(KXProductChecker* checker)
    {
        // Null and repeated pointers are ignored. The list doesn't delete its checkers, so each
        // must stay alive while products are being checked.
        if (checker && !myCheckers.contains(checker))
            myCheckers << checker;
    }
    QList<KXProductChecker*> checkers() const { return myCheckers; }
    bool isProductAvailable(const KXArticle& article) const
    {
        for (const KXProductChecker* checker : myCheckers) {
            if (!checker->isProductAvailable(article))
                return false;
        }
        // With no checker registered, every product is available.
        return true;
    }

private:
    KXProductCheckerRegistry() = default;
    QList<KXProductChecker*> myCheckers;
};
