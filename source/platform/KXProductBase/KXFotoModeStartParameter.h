#pragma once

#include <QMetaType>

#include "KXArticleClass.h"

// How the photo prints mode is entered: with which kind of prints.
class KXFotoModeStartParameter
{
public:
    explicit KXFotoModeStartParameter(const KXArticleClass& articleClass = KXArticleClass(0x8000))
        : myArticleClass(articleClass) {}
    KXArticleClass articleClass() const { return myArticleClass; }
    void setArticleClass(const KXArticleClass& articleClass) { myArticleClass = articleClass; }

private:
    KXArticleClass myArticleClass;
};
Q_DECLARE_METATYPE(KXFotoModeStartParameter)
