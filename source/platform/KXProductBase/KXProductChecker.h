#pragma once

class KXArticle;

// Decides whether a product may be offered in this installation.
class KXProductChecker
{
public:
    virtual ~KXProductChecker() = default;
    virtual bool isProductAvailable(const KXArticle& article) const = 0;
};
