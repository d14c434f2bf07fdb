#pragma once

#include "KXConfiguredTemplate.h"

#include <QList>
#include <QMetaType>

// Configured templates, as lists show them and pages receive them.
class KXTemplateList : public QList<KXConfiguredTemplate>
{
public:
    KXTemplateList() = default;
    KXTemplateList(const QList<KXConfiguredTemplate>& templates) : QList<KXConfiguredTemplate>(templates) {}
    KXTemplateList(std::initializer_list<KXConfiguredTemplate> templates) : QList<KXConfiguredTemplate>(templates) {}
    // The thematic categories (type 1) of all templates, in list order, each once.
    KXThematicCategorySet unitedCategories() const;
    // The style sheets the templates offer, as categories named by title.
    KXThematicCategorySet cssSheetCategories() const;
    KXTemplateList filter(int jigTypeMask) const;
    // Whether a valid template of a jig type in the mask is among them.
    bool containsType(int jigTypeMask) const;
    // The layout followed by one variant for each mirroring it allows
    // (possibleMirrorings), its areas mirrored on the page and its id and
    // name marked (KXMirrorRule::mirroredName).
    static KXTemplateList thisTemplateAndItsMirrors(const KXConfiguredTemplate& layout);
};

Q_DECLARE_METATYPE(KXTemplateList)
