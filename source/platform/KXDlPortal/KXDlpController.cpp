#include "KXDlpController.h"

#include "KXDirectoryConfig.h"
#include "KXDownload.h"
#include "KXJigType.h"
#include "KXServerAddress.h"
#include "KXTemplateRegistry.h"

#include <QUrlQuery>

namespace {
// The descriptions of the design styles asked for.
const qint64 STYLES_CAP_BYTES = 16 * 1024 * 1024;
}

// The checks read the template registry from the thread pool: it must be
// made here, in the thread that owns the portal, never there.
KXDlpController::KXDlpController()
{
    KXTemplateRegistry::instance();
}

bool KXDlpController::downloadStyleJSON(const QSet<KXDesignElementID>& ids)
{
    QUrl source = KXServerAddress::url(QStringLiteral("styles.json"));
    if (source.isEmpty())
        return false;
    QStringList names;
    for (const KXDesignElementID& id : ids)
        names << id.toString();
    names.sort();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("ids"), names.join(QLatin1Char(',')));
    source.setQuery(query);
    KXDownload::toFile(source, KXDirectoryConfig::resource(QStringLiteral("styles.json"), true), STYLES_CAP_BYTES, this,
                       [this](bool success) { emit styleJSONDownloaded(success); });
    return true;
}

bool KXDlpController::startDlpIfAvailable(const KXArticle&, int, const QString&)
{
    return !KXServerAddress::baseUrl().isEmpty();
}

namespace {
// The bundled designs that the lists do not show yet, of the kinds of the
// portal type (the spot-colour bit 0x100 asks for the same kinds). The
// later templates of a bundle are hidden as well, but they come with their
// first one and are never the portal's.
KXTemplateList designsStillInPortal(KXDlpType type)
{
    KXTemplateList result;
    const KXDlpType kinds = type & ~0x100;
    if (kinds == 0)
        return result;
    const KXTemplateList all = KXTemplateRegistry::instance()->getTemplates(nullptr).toConfiguredList();
    QSet<KXDesignElementID> bundled;
    for (const KXConfiguredTemplate& configured : all)
        bundled.insert(configured.unconfiguredTemplate().nextBundleTemplate());
    for (const KXConfiguredTemplate& configured : all) {
        if (!configured.isVisibleInList() && !bundled.contains(configured.designElementID())
            && (KXJigTypeInfo::dlpType(configured.jigType()) & kinds))
            result << configured;
    }
    return result;
}
}

KXCheckDlpResult KXDlpController::dlpTypeAvailable(const KXArticle& article, KXDlpType type, bool selectInitialTab,
                                                   const QString&)
{
    myChecksAnswered.fetchAndAddOrdered(1);
    int pending = myNotKnownAnswers.loadAcquire();
    while (pending > 0 && !myNotKnownAnswers.testAndSetOrdered(pending, pending - 1))
        pending = myNotKnownAnswers.loadAcquire();
    if (pending > 0)
        return KXCheckDlpResult(article, type, KXDecision(0), selectInitialTab, KXCategorization());
    bool available = false;
    if (article.isValid()) {
        QMutexLocker lock(&myCatalogueMutex);
        available = !designsStillInPortal(type).isEmpty();
    }
    return KXCheckDlpResult(article, type, KXDecision::fromBool(available), selectInitialTab, KXCategorization());
}

KXCheckDlpResult KXDlpController::checkJigAvailableInDLP(const KXArticle& article, const KXJigType& jigType,
                                                         bool selectInitialTab)
{
    const KXDlpType type = KXJigTypeInfo::dlpType(jigType);
    if (type == 0)
        return KXCheckDlpResult(article, type, KXDecision::fromBool(false), selectInitialTab, KXCategorization());
    return dlpTypeAvailable(article, type, selectInitialTab, QString());
}

// The bundled designs of the kind come into the lists as if they had just
// been downloaded; the registry announces each.
void KXDlpController::startDownloadMore(QWidget*, KXArticle, KXDlpType theAddOnDownloadType, KXThematicCategory,
                                        KXCategorization, bool)
{
    {
        // Checks running on the pool read the registry meanwhile.
        QMutexLocker lock(&myCatalogueMutex);
        for (const KXConfiguredTemplate& configured : designsStillInPortal(theAddOnDownloadType)) {
            KXUnconfiguredTemplate installed = configured.unconfiguredTemplate();
            installed.setVisibleInList(true);
            KXTemplateRegistry::instance()->insertTemplate(installed);
        }
    }
    emit dlpDialogFinished();
}
