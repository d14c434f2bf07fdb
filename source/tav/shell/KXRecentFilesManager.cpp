#include "KXRecentFilesManager.h"

const QString KXRecentFilesManager::myRegeditPrefix = QStringLiteral("recent.file.");
