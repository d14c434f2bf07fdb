/*
 * Judges a backup copy by a chain of tests and keeps the first failure as its problem. check()
 * starts from NoCopy, reads the file through the load controller, then tests cancellation,
 * verdict, root tag and version before it looks up the article. The two reason methods turn the
 * stored problem into text afterwards, and for Refused they also need the stored verdict.
 */
#include "KXRecoverability.h"

#include "KXModelLoadController.h"
#include "KXModelSaver.h"
#include "KXProjectFileContent.h"

#include <QCoreApplication>

KXRecoverability KXRecoverability::check(const QFileInfo& copy, KXResponsiveWait* wait)
{
    KXRecoverability result;
    // Returning here leaves the default problem, NoCopy, and a null timestamp.
    if (copy.filePath().isEmpty() || !copy.isFile())
        return result;
    result.myTimestamp = copy.lastModified();
    const KXProjectFileContent content = KXModelLoadController::readProjectFileAside(copy, wait);
    result.myVerdict = content.verdict();
    // Tested before the general verdict: a cancelled reading is not Acceptable either and would
    // otherwise be reported as a damaged copy.
    if (content.isCancelled()) {
        result.myProblem = Cancelled;
        return result;
    }
    if (content.verdict() != KXProjectFileCheck::Acceptable) {
        result.myProblem = Refused;
        return result;
    }
    const QDomElement root = content.root();
    // A null root has an empty tag name, so it ends here as well.
    if (root.tagName() != QLatin1String("product") && root.tagName() != QLatin1String("fotobook")) {
        result.myProblem = NotAProduct;
        return result;
    }
    result.myRoot = root;
    // A missing or unreadable version becomes 0 and passes as an old file. The root is stored
    // before the version test, so rootAttribute() also answers for a copy that is too new.
    result.myVersion = root.attribute(QStringLiteral("version")).toInt();
    if (result.myVersion > KXModelSaver::FILE_VERSION) {
        result.myProblem = NewerVersion;
        return result;
    }
    result.myArticle = KXArticle::createFromArticleId(root.attribute(QStringLiteral("articleid")).toInt());
    result.myProblem = None;
    return result;
}

QString KXRecoverability::reasonForUser() const
{
    const auto text = [](const char* source) { return QCoreApplication::translate("KXRecoverability", source); };
    switch (myProblem) {
    case None:
        return QString();
    case NoCopy:
        return text("Es wurde keine Sicherungskopie gefunden.");
    case Refused:
        // Only a verdict beyond the bounds has a description of its own for the user; other
        // refusals are called damage. The log gets the exact verdict in each case.
        return KXProjectFileCheck::isBeyondBounds(myVerdict) ? KXProjectFileCheck::describeFileForUser(myVerdict)
                                                              : text("Die Sicherungskopie ist beschädigt.");
    case NotAProduct:
        return text("Die Sicherungskopie ist beschädigt.");
    case NewerVersion:
        return text("Die Sicherungskopie stammt aus einer neueren Programmversion und kann mit dieser Version nicht "
                    "geöffnet werden.");
    case Cancelled:
        return text("Die Prüfung der Sicherungskopie wurde abgebrochen.");
    }
    return QString();
}

QString KXRecoverability::reasonForLog() const
{
    switch (myProblem) {
    case None:
        return QStringLiteral("recoverable");
    case NoCopy:
        return QStringLiteral("no copy");
    case Refused:
        return KXProjectFileCheck::describe(myVerdict);
    case NotAProduct:
        return QStringLiteral("no product");
    case NewerVersion:
        return QStringLiteral("file version %1, newer than %2").arg(myVersion).arg(KXModelSaver::FILE_VERSION);
    case Cancelled:
        return QStringLiteral("check cancelled");
    }
    return QString();
}
