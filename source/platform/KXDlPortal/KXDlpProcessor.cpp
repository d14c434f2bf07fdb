/*
 * Finds the designs that belong together with a given one and picks the one made for an article.
 * downloadDesignSiblingsMetaData() collects the group from the template registry as JSON, and
 * downloadDesignSibling() takes that list back, chooses by article and puts the template into the
 * registry if it was still marked as held by the portal. The list must therefore be fetched before
 * a sibling can be asked for. Both steps give an empty or invalid result while no server address
 * is set.
 */
#include "KXDlpProcessor.h"

#include "KXServerAddress.h"
#include "KXTemplateRegistry.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// The category type of design groups (all sizes of one calendar design).
const int DESIGN_GROUP = 2;
}

bool KXDlpProcessor::downloadMissingBoxStyles(const KXArticle&, KXProgressDialogController*)
{
    return !KXServerAddress::baseUrl().isEmpty();
}

bool KXDlpProcessor::downloadAndInstallMulti(const QSet<KXDesignElementID>& ids, KXProgressDialogController*)
{
    return !ids.isEmpty() && !KXServerAddress::baseUrl().isEmpty();
}

bool KXDlpProcessor::dlpAvailable() const
{
    return !KXServerAddress::baseUrl().isEmpty();
}

KXDesignElementMetaDataList KXDlpProcessor::downloadDesignSiblingsMetaData(const KXDesignElementID& id) const
{
    if (!dlpAvailable())
        return KXDesignElementMetaDataList();
    const KXUnconfiguredTemplate design =
        KXTemplateRegistry::instance()->findTemplateByDesignElementId(id).unconfiguredTemplate();
    const KXThematicCategorySet group = design.thematicCategories(DESIGN_GROUP);
    // A design without a group has to stop here: its empty set would equal that of every other
    // ungrouped template in the comparison below.
    if (!design.isValid() || group.isEmpty())
        return KXDesignElementMetaDataList();
    QJsonArray siblings;
    for (const KXUnconfiguredTemplate& candidate : KXTemplateRegistry::instance()->getTemplates(nullptr)) {
        // The design itself passes these tests too, so it is among its own siblings when it names
        // articles.
        if (candidate.articles().isEmpty() || candidate.jigType() != design.jigType() ||
            candidate.pageTypes() != design.pageTypes() || !(candidate.thematicCategories(DESIGN_GROUP) == group))
            continue;
        QJsonArray articleIds;
        for (int articleId : candidate.articles())
            articleIds << articleId;
        siblings << QJsonObject{{QStringLiteral("id"), candidate.designElementID().toString()},
                                {QStringLiteral("articles"), articleIds}};
    }
    // The result has the form {"siblings": [{"id": "...", "articles": [1, 2]}]}; with no match the
    // array is empty.
    return KXDesignElementMetaDataList(QJsonDocument(QJsonObject{{QStringLiteral("siblings"), siblings}}));
}

KXDesignElementID KXDlpProcessor::downloadDesignSibling(const KXDesignElementID& id,
                                                        const KXDesignElementMetaDataList& siblings,
                                                        const KXArticle& article, KXProgressDialogController*)
{
    if (!id.isValid() || !dlpAvailable())
        return KXDesignElementID();
    // The choice rests on the list and the article alone; the id given is only checked for being
    // valid.
    const KXDesignElementID sibling = siblings.siblingFor(article);
    KXUnconfiguredTemplate installed =
        KXTemplateRegistry::instance()->findTemplateByDesignElementId(sibling).unconfiguredTemplate();
    if (!installed.isValid())
        return KXDesignElementID();
    // A sibling that is no longer marked skips the insertion and is returned all the same, so
    // repeated calls do not insert it again.
    if (installed.isInDownloadPortal()) {
        installed.setInDownloadPortal(false);
        KXTemplateRegistry::instance()->insertTemplate(installed, false, false);
    }
    return sibling;
}
