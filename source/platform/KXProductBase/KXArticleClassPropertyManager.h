#pragma once

#include "KXArticleClass.h"
#include "KXFotoPaperType.h"
#include "KXSingleton.h"

#include <QColor>
#include <QMap>
#include <QMutex>

// Paper type and border colour of the photo prints of one article class;
// they belong to the whole class, not to a position. The cart file saves
// and restores them. Unset: the class's default paper, white border.
class KXArticleClassPropertyManager : public KXSingleton<KXArticleClassPropertyManager>
{
    friend class KXSingleton<KXArticleClassPropertyManager>;

public:
    KXFotoPaperType paperType(const KXArticleClass& articleClass) const;
    // Whether a paper type or border colour was set for the class.
    bool hasPaperType(const KXArticleClass& articleClass) const;
    bool hasBorderColor(const KXArticleClass& articleClass) const;
    void setPaperType(const KXArticleClass& articleClass, const KXFotoPaperType& paperType);
    QColor borderColor(const KXArticleClass& articleClass) const;
    void setBorderColor(const KXArticleClass& articleClass, const QColor& color);
    void clear();

private:
    KXArticleClassPropertyManager() = default;
    mutable QMutex myMutex;
    QMap<qint64, KXFotoPaperType> myPaperTypes;
    QMap<qint64, QColor> myBorderColors;
};
