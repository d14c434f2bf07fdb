#pragma once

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
    void setExternalURLForThisSession(const QUrl& url) { myExternalUrl = url; }
    void setProductName(const QString& projectId, const QString& name);
    void setArticleIdForProject(const QString& projectId, int articleId);
    void increaseOpenedCounter(const QString& projectId);
    // The double page the user worked on last; 0 when unknown.
    int lastKnownPageIndexWorkedOn(const QString& projectId) const;
    void setLastPage(const QString& projectId, int index);
    int openedCounter(const QString& projectId) const;
    QUrl externalURLForThisSession() const { return myExternalUrl; }
    // A copy of a project under a new id (the cart gives a second copy of a
    // project its own id): the new id takes over what is known of the old
    // one, with its own project file.
    void cloneEntry(const KXProjectIdentifier& oldId, const KXProjectIdentifier& newId, const QString& path);

private:
    KXProjectRegistry() : KXSettings(QStringLiteral("Projects")) {}
    QUrl myExternalUrl;
};
