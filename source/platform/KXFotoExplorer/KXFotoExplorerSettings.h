#pragma once

#include "KXSettings.h"
#include "KXSingleton.h"

// How the photo browser sorts its photos: the sort option (KXFotoSortOption:
// 0 none, 1 name, 2 and 4 date, 3 rating) and, per option, the direction.
class KXFotoExplorerSettings : public KXSettings, public KXSingleton<KXFotoExplorerSettings>
{
    friend class KXSingleton<KXFotoExplorerSettings>;

public:
    int sortOption() const { return value(QStringLiteral("sortOption"), 4).toInt(); }
    void setSortOption(int option) { writeEntry(QStringLiteral("sortOption"), option); }
    bool isAscending(int option) const { return value(QStringLiteral("ascending/%1").arg(option), true).toBool(); }
    // Sets the option and its direction.
    void setSortingOrder(int option, bool ascending)
    {
        setSortOption(option);
        writeEntry(QStringLiteral("ascending/%1").arg(option), ascending);
    }

private:
    KXFotoExplorerSettings() : KXSettings(QStringLiteral("FotoExplorer")) {}
};
