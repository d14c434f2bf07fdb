/*
 * Stores facts about projects as flat settings entries whose keys join a prefix for the fact with
 * the project id. The "external/" entries run the other way, from an outside id to the project id,
 * and the last order date is a single entry for all projects. Counters are raised by reading the
 * entry, adding one and writing it back, so a project without an entry starts from 0. cloneEntry()
 * carries a fixed list of prefixes to another id, so a new kind of entry has to be considered
 * there too.
 */
#include "KXProjectRegistry.h"

#include <QDir>
#include <QFileInfo>

// Counts calendar days, not spans of 24 hours: an order dated the 3rd gives 7 on the 10th, and one
// dated today gives 0.
int KXProjectRegistry::lastOrderedDateWasThisManyDaysAgo() const
{
    const QDate ordered = value(QStringLiteral("lastOrderedDate")).toDate();
    if (!ordered.isValid())
        return -1;
    return static_cast<int>(ordered.daysTo(QDate::currentDate()));
}

void KXProjectRegistry::setLastOrderedDate(const QDate& date)
{
    writeEntry(QStringLiteral("lastOrderedDate"), date, true);
}

QUrl KXProjectRegistry::path(const QString& projectId) const
{
    if (projectId.isEmpty())
        return QUrl();
    return QUrl(value(QStringLiteral("path/") + projectId).toString());
}

void KXProjectRegistry::setPath(const QString& projectId, const QUrl& path)
{
    writeEntry(QStringLiteral("path/") + projectId, path.toString(), true);
}

QString KXProjectRegistry::idForExternalProjectId(const QString& externalProjectId) const
{
    return value(QStringLiteral("external/") + externalProjectId).toString();
}

// The outside id is the key, so linking it again to another project replaces the earlier link,
// while one project may be reached through several outside ids.
void KXProjectRegistry::setExternalProject(const QString& projectId, const QString& externalProjectId)
{
    writeEntry(QStringLiteral("external/") + externalProjectId, projectId, true);
}

void KXProjectRegistry::setProductName(const QString& projectId, const QString& name)
{
    writeEntry(QStringLiteral("name/") + projectId, name);
}

void KXProjectRegistry::setArticleIdForProject(const QString& projectId, int articleId)
{
    writeEntry(QStringLiteral("article/") + projectId, articleId);
}

void KXProjectRegistry::increaseOpenedCounter(const QString& projectId)
{
    writeEntry(QStringLiteral("opened/") + projectId, openedCounter(projectId) + 1, true);
}

int KXProjectRegistry::openedCounter(const QString& projectId) const
{
    return readNumEntry(QStringLiteral("opened/") + projectId, 0);
}

int KXProjectRegistry::lastKnownPageIndexWorkedOn(const QString& projectId) const
{
    return projectId.isEmpty() ? 0 : readNumEntry(QStringLiteral("lastpage/") + projectId, 0);
}

void KXProjectRegistry::setLastPage(const QString& projectId, int index)
{
    if (!projectId.isEmpty())
        writeEntry(QStringLiteral("lastpage/") + projectId, index);
}

// Order, shipping, external and left-editor entries are not carried over, so a fresh id counts 0
// orders. Both ids must be valid and different, else nothing is written, not even the path.
void KXProjectRegistry::cloneEntry(const KXProjectIdentifier& oldId, const KXProjectIdentifier& newId,
                                   const QString& path)
{
    if (!oldId.isValid() || !newId.isValid() || oldId == newId)
        return;
    // An entry that the old id lacks is skipped, which leaves one the new id may already have in
    // place. Copying from id A to id B, the value of "title/A" is written to "title/B".
    for (const char* prefix : {"name/", "article/", "opened/", "lastpage/", "title/", "saved/"}) {
        const QString from = QLatin1String(prefix) + oldId.projectID();
        if (doesEntryExist(from))
            writeEntry(QLatin1String(prefix) + newId.projectID(), value(from));
    }
    setPath(newId.projectID(), QUrl::fromLocalFile(path));
}

// Two entries result: the link under the outside id and the export folder under the project id.
void KXProjectRegistry::setExternalProject(const KXProjectIdentifier& id, const QString& externalProjectId,
                                           const QUrl& exportFolder)
{
    if (!id.isValid() || externalProjectId.isEmpty())
        return;
    setExternalProject(id.projectID(), externalProjectId);
    writeEntry(QStringLiteral("externalfolder/") + id.projectID(), exportFolder.toString(), true);
}

QUrl KXProjectRegistry::externalProjectFolder(const QString& projectId) const
{
    return QUrl(value(QStringLiteral("externalfolder/") + projectId).toString());
}

// An empty title replaces the stored one only with userGiven set; without it an empty title is
// ignored and the known title survives.
void KXProjectRegistry::setTitle(const KXProjectIdentifier& id, const QString& title, bool userGiven)
{
    if (id.isValid() && (userGiven || !title.isEmpty()))
        writeEntry(QStringLiteral("title/") + id.projectID(), title);
}

QString KXProjectRegistry::title(const QString& projectId) const
{
    return value(QStringLiteral("title/") + projectId).toString();
}

void KXProjectRegistry::increaseSavedCounter(const KXProjectIdentifier& id)
{
    if (id.isValid())
        writeEntry(QStringLiteral("saved/") + id.projectID(), savedCounter(id.projectID()) + 1, true);
}

int KXProjectRegistry::savedCounter(const QString& projectId) const
{
    return readNumEntry(QStringLiteral("saved/") + projectId, 0);
}

// An unknown id yields an empty URL, which is not local, so the answer is false; a folder at the
// registered path does not count either.
bool KXProjectRegistry::projectFileExists(const KXProjectIdentifier& id) const
{
    const QUrl file = path(id.projectID());
    return file.isLocalFile() && QFileInfo(file.toLocalFile()).isFile();
}

QString KXProjectRegistry::searchBundledProject(const KXProjectIdentifier& partnerId, const QString& productFile) const
{
    if (!partnerId.isValid())
        return QString();
    const QUrl registered = path(partnerId.projectID());
    if (!registered.isLocalFile())
        return QString();
    // The registered path serves even when its file is gone, because the name is reused: with
    // /a/card.x missing and the product at /b/book.x, /b/card.x is tried.
    const QFileInfo file(registered.toLocalFile());
    if (file.isFile())
        return file.absoluteFilePath();
    // A bundle's file is found by its name in the folder of the product.
    const QString beside = QFileInfo(productFile).absoluteDir().filePath(file.fileName());
    return !productFile.isEmpty() && QFileInfo(beside).isFile() ? beside : QString();
}

// Each call adds one to the count but overwrites the id and dates, so after two orders the count
// is 2 and only the second order's data remain.
void KXProjectRegistry::setOrderIdForProject(const QString& projectId, const KXOrderId& orderId,
                                             const QDate& minShippingDate, const QDate& maxShippingDate)
{
    if (projectId.isEmpty())
        return;
    writeEntry(QStringLiteral("orders/") + projectId, orderCounter(projectId) + 1);
    writeEntry(QStringLiteral("orderid/") + projectId, orderId.toString(false));
    writeEntry(QStringLiteral("minshipping/") + projectId, minShippingDate);
    writeEntry(QStringLiteral("maxshipping/") + projectId, maxShippingDate, true);
}

int KXProjectRegistry::orderCounter(const QString& projectId) const
{
    return projectId.isEmpty() ? 0 : readNumEntry(QStringLiteral("orders/") + projectId, 0);
}

KXOrderId KXProjectRegistry::orderId(const QString& projectId) const
{
    return KXOrderId(value(QStringLiteral("orderid/") + projectId).toString());
}

QDate KXProjectRegistry::minShippingDate(const QString& projectId) const
{
    return value(QStringLiteral("minshipping/") + projectId).toDate();
}

QDate KXProjectRegistry::maxShippingDate(const QString& projectId) const
{
    return value(QStringLiteral("maxshipping/") + projectId).toDate();
}

// Raises the count but overwrites the article name, so only the latest name is kept.
void KXProjectRegistry::logLeaveEditorForThisProject(const QString& projectId, const QString& orderTxtName)
{
    if (projectId.isEmpty())
        return;
    writeEntry(QStringLiteral("leftcount/") + projectId, leftEditorCounter(projectId) + 1);
    writeEntry(QStringLiteral("leftarticle/") + projectId, orderTxtName, true);
}

int KXProjectRegistry::leftEditorCounter(const QString& projectId) const
{
    return projectId.isEmpty() ? 0 : readNumEntry(QStringLiteral("leftcount/") + projectId, 0);
}

QString KXProjectRegistry::lastLeftArticle(const QString& projectId) const
{
    return value(QStringLiteral("leftarticle/") + projectId).toString();
}
