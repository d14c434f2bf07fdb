#include "KXCDBurner.h"

QList<KXCDBurner*>* KXCDBurner::myBurners = nullptr;
QString KXCDBurner::myBugReportLog;

void KXCDBurner::add(KXCDBurner* burner)
{
    // Created on first use: burners register during static initialisation.
    if (!myBurners)
        myBurners = new QList<KXCDBurner*>();
    if (burner && !myBurners->contains(burner))
        myBurners->append(burner);
}

void KXCDBurner::remove(KXCDBurner* burner)
{
    if (myBurners)
        myBurners->removeAll(burner);
}

QList<KXCDBurner*> KXCDBurner::burners()
{
    return myBurners ? *myBurners : QList<KXCDBurner*>();
}

void KXCDBurner::setBugReportLog(const QString& log)
{
    myBugReportLog = log;
}

QString KXCDBurner::bugReportLog()
{
    return myBugReportLog;
}
