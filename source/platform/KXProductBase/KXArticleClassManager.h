#pragma once

#include "KXArticleClass.h"
#include "KXSingleton.h"

// Which kinds of product this installation offers: a class is active when
// the article catalogue holds an article of it.
class KXArticleClassManager : public KXSingleton<KXArticleClassManager>
{
    friend class KXSingleton<KXArticleClassManager>;

public:
    bool isActive(const KXArticleClass& articleClass) const;

private:
    KXArticleClassManager() = default;
};
