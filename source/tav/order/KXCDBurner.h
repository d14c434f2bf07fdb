#pragma once

#include <QList>
#include <QString>

// Base of the disc burners; the process-wide list holds the burners found
// on this machine. The list does not own them.
class KXCDBurner
{
public:
    virtual ~KXCDBurner() = default;
    virtual QString name() const = 0;

    static void add(KXCDBurner* burner);
    static void remove(KXCDBurner* burner);
    static QList<KXCDBurner*> burners();
    static void setBugReportLog(const QString& log);
    static QString bugReportLog();

private:
    static QList<KXCDBurner*>* myBurners;
    static QString myBugReportLog;
};
