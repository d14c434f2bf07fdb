#include "KXRequestModel.h"

#include <QDateTime>

bool KXRequestModel::shouldWeLoadTheBackupFile(const QFileInfo& file, const QFileInfo& backup)
{
    return yesNoQuestion(attentionString(),
                         tr("Die Projektdatei %1 ist defekt. Es gibt eine Sicherungskopie vom %2. Möchten Sie die "
                            "Sicherungskopie laden?")
                             .arg(file.absoluteFilePath(), backup.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm"))),
                         QString(), true, QStringLiteral("DlgLoadBackupFile"));
}
