#pragma once

#include <QCoreApplication>

#include "KXArticleClass.h"
#include "KXEnumWrapper.h"

// The paper a photo print is made on: 1 glossy, 2 matt.
enum class KXFotoPaperTypeEnum : qint64 { Glossy = 1, Matt = 2 };

template <>
struct KXEnumNames<KXFotoPaperTypeEnum>
{
    static void fill(KXEnumToStringTable<KXFotoPaperTypeEnum>& table)
    {
        table.add(1, QStringLiteral("glossy"));
        table.add(2, QStringLiteral("matt"));
        table.setDefault(1, QStringLiteral("glossy"));
    }
};

class KXFotoPaperType : public KXEnumWrapper<KXFotoPaperTypeEnum>
{
public:
    using KXEnumWrapper<KXFotoPaperTypeEnum>::KXEnumWrapper;
    KXFotoPaperType(const KXEnumWrapper<KXFotoPaperTypeEnum>& other) : KXEnumWrapper<KXFotoPaperTypeEnum>(other) {}
    // Every photo-print class starts on glossy paper.
    static KXFotoPaperType defaultFor(const KXArticleClass&) { return KXFotoPaperType(KXFotoPaperTypeEnum::Glossy); }
    // The paper as the lab's production names it: "GLOSSY" or "MATT".
    QString encodeForProduction() const { return encode().toUpper(); }
    // The paper's name as the user reads it.
    QString visibleName() const
    {
        switch (value()) {
        case 1: return QCoreApplication::translate("KXFotoPaperType", "Glänzend");
        case 2: return QCoreApplication::translate("KXFotoPaperType", "Matt");
        default: return QString();
        }
    }
};
