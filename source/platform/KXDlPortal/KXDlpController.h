#pragma once

#include "KXArticle.h"
#include "KXDesignElementID.h"
#include "KXSingleton.h"
#include "KXTabWidgetType.h"

#include <QObject>
#include <QSet>

class QNetworkAccessManager;

// The download portal: fetches the description of design styles
// ("<server>/styles.json?ids=a,b") into the writable resource folder.
class KXDlpController : public QObject, public KXSingleton<KXDlpController>
{
    Q_OBJECT
    friend class KXSingleton<KXDlpController>;

public:
    bool downloadStyleJSON(const QSet<KXDesignElementID>& ids);
    // Offers the portal's additional designs for the article, when it has any.
    bool startDlpIfAvailable(const KXArticle& article, int dlpType, const QString& variant);

signals:
    void styleJSONDownloaded(bool success);
    // The portal was closed on a choice that belongs to a left-dock tab.
    void raiseComponentsTab(const KXTabWidgetType& theTabWidgetType);

private:
    KXDlpController() = default;
    QNetworkAccessManager* myNetwork = nullptr;
};
