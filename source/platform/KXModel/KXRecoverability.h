#pragma once

#include "KXArticle.h"
#include "KXProjectFileCheck.h"

#include <QDateTime>
#include <QDomElement>
#include <QFileInfo>
#include <QString>

class KXResponsiveWait;

// Whether an auto-save copy left by a crashed run can be restored, and if
// not, why: it is missing, damaged, beyond the bounds of a project file, or
// written by a newer program. Only the copy's root is read (its double
// pages are checked, not built), on a worker thread when a wait is given.
class KXRecoverability
{
public:
    enum Problem { None, NoCopy, Refused, NotAProduct, NewerVersion, Cancelled };

    static KXRecoverability check(const QFileInfo& copy, KXResponsiveWait* wait = nullptr);

    bool isRecoverable() const { return myProblem == None; }
    Problem problem() const { return myProblem; }
    KXArticle article() const { return myArticle; }
    // When the copy was written.
    QDateTime timestamp() const { return myTimestamp; }
    // An attribute of the copy's root; empty when it cannot be read.
    QString rootAttribute(const QString& name) const { return myRoot.attribute(name); }
    // In German, for the user: why the copy cannot be restored.
    QString reasonForUser() const;
    // For the log.
    QString reasonForLog() const;

private:
    Problem myProblem = NoCopy;
    KXProjectFileCheck::Verdict myVerdict = KXProjectFileCheck::Acceptable;
    int myVersion = 0;
    KXArticle myArticle;
    QDateTime myTimestamp;
    QDomElement myRoot;
};
