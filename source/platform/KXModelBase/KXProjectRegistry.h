#pragma once

#include "KXOrderId.h"
#include "KXProjectIdentifier.h"
#include "KXSettings.h"
#include "KXSingleton.h"

#include <QDate>
#include <QUrl>

// What the program knows of the user's projects across runs.
class KXProjectRegistry : public KXSettings, public KXSingleton<KXProjectRegistry>
{
    friend class KXSingleton<KXProjectRegistry>;

public:
    // Days since the last order; -1 when nothing was ordered yet.
    int lastOrderedDateWasThisManyDaysAgo() const;
    void setLastOrderedDate(const QDate& date);

    // The project file of a project id, as a file URL; invalid when unknown.
    QUrl path(const QString& projectId) const;
    void setPath(const QString& projectId, const QUrl& path);
    // The project id that an outside application knows by its own id.
    QString idForExternalProjectId(const QString& externalProjectId) const;
    void setExternalProject(const QString& projectId, const QString& externalProjectId);
    // An outside application's project handed over with the export folder
    // it came from; an empty external id leaves the registry as it is.
    void setExternalProject(const KXProjectIdentifier& id, const QString& externalProjectId, const QUrl& exportFolder);
    QUrl externalProjectFolder(const QString& projectId) const;
    void setExternalURLForThisSession(const QUrl& url) { myExternalUrl = url; }
    void setProductName(const QString& projectId, const QString& name);
    void setArticleIdForProject(const QString& projectId, int articleId);
    void increaseOpenedCounter(const QString& projectId);
    // The double page the user worked on last; 0 when unknown.
    int lastKnownPageIndexWorkedOn(const QString& projectId) const;
    void setLastPage(const QString& projectId, int index);
    int openedCounter(const QString& projectId) const;
    // The title as the user gave it (with the flag, the product's own
    // title even where it is empty).
    void setTitle(const KXProjectIdentifier& id, const QString& title, bool userGiven);
    QString title(const QString& projectId) const;
    void increaseSavedCounter(const KXProjectIdentifier& id);
    int savedCounter(const QString& projectId) const;
    // The project has a registered file that is there.
    bool projectFileExists(const KXProjectIdentifier& id) const;
    // The file of a bundle partner: its registered file, else a file of
    // that name beside the product's file (the two moved together); empty
    // when there is none.
    QString searchBundledProject(const KXProjectIdentifier& partnerId, const QString& productFile) const;
    QUrl externalURLForThisSession() const { return myExternalUrl; }
    // A copy of a project under a new id (the cart gives a second copy of a
    // project its own id): the new id takes over what is known of the old
    // one, with its own project file.
    void cloneEntry(const KXProjectIdentifier& oldId, const KXProjectIdentifier& newId, const QString& path);

    // ---- orders of a project and leaving the editor
    // Each transmitted order of the project counts; the last one's id and
    // shipping window are kept.
    void setOrderIdForProject(const QString& projectId, const KXOrderId& orderId, const QDate& minShippingDate,
                              const QDate& maxShippingDate);
    int orderCounter(const QString& projectId) const;
    KXOrderId orderId(const QString& projectId) const;
    QDate minShippingDate(const QString& projectId) const;
    QDate maxShippingDate(const QString& projectId) const;
    // The editor was left with the project: when, and as which article.
    void logLeaveEditorForThisProject(const QString& projectId, const QString& orderTxtName);
    int leftEditorCounter(const QString& projectId) const;
    QString lastLeftArticle(const QString& projectId) const;

private:
    KXProjectRegistry() : KXSettings(QStringLiteral("Projects")) {}
    QUrl myExternalUrl;
};
