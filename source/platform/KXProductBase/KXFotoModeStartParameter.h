#pragma once

#include <QMetaType>

#include "KXArticleClass.h"
#include "KXFotoPaperType.h"

// How the photo prints mode is entered: with which kind of prints.
class KXFotoModeStartParameter
{
public:
    explicit KXFotoModeStartParameter(const KXArticleClass& articleClass = KXArticleClass(0x8000))
        : myArticleClass(articleClass) {}
    KXArticleClass articleClass() const { return myArticleClass; }
    void setArticleClass(const KXArticleClass& articleClass) { myArticleClass = articleClass; }
    // The paper asked for; 0 (none) lets the class keep its own.
    KXFotoPaperType fotoPaperType() const { return myPaperType; }
    void setFotoPaperType(const KXFotoPaperType& paperType) { myPaperType = paperType; }

private:
    KXArticleClass myArticleClass;
    KXFotoPaperType myPaperType = KXFotoPaperType::fromValue(0);
};
Q_DECLARE_METATYPE(KXFotoModeStartParameter)
