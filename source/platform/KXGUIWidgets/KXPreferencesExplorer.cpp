/*
 * Edits how the photo browser sorts, with a separate direction stored for each sort option. Each
 * combo box entry carries its stored value as item data, so reading looks entries up by value and
 * writing takes the value of the current entry; list positions are not stored.
 */
#include "KXPreferencesExplorer.h"

#include "KXSettings.h"

#include <QComboBox>
#include <QFormLayout>

namespace {
const int EXPLORER_SORT_BY_DATE = 4;

KXSettings explorerStore()
{
    return KXSettings(QStringLiteral("FotoExplorer"));
}

QString explorerDirectionKey(int option)
{
    // Option 3, for instance, has its direction under ascending/3.
    return QStringLiteral("ascending/%1").arg(option);
}
}

KXPreferencesExplorer::KXPreferencesExplorer(QWidget* parent)
    : KXPreferencesBox(parent, tr("Foto-Browser")), mySortOption(new QComboBox(this)), myDirection(new QComboBox(this))
{
    setObjectName(QStringLiteral("KXPreferencesExplorer"));
    mySortOption->setObjectName(QStringLiteral("explorerSortComboBox"));
    myDirection->setObjectName(QStringLiteral("explorerDirectionComboBox"));
    // Option 2 sorts by date as 4 does; it is read as 4.
    mySortOption->addItem(tr("Aufnahmedatum", "COMBOBOX"), EXPLORER_SORT_BY_DATE);
    mySortOption->addItem(tr("Dateiname", "COMBOBOX"), 1);
    mySortOption->addItem(tr("Bewertung", "COMBOBOX"), 3);
    mySortOption->addItem(tr("Nicht sortieren", "COMBOBOX"), 0);
    myDirection->addItem(tr("Aufsteigend", "COMBOBOX"), true);
    myDirection->addItem(tr("Absteigend", "COMBOBOX"), false);
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Fotos sortieren nach:", "LABEL"), mySortOption);
    layout->addRow(tr("Reihenfolge:", "LABEL"), myDirection);
    // Unsorted photos have no direction.
    connect(mySortOption, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { myDirection->setEnabled(mySortOption->currentData().toInt() != 0); });
}

void KXPreferencesExplorer::readFromConfig()
{
    const KXSettings store = explorerStore();
    const int option = store.value(QStringLiteral("sortOption"), EXPLORER_SORT_BY_DATE).toInt();
    const int entry = mySortOption->findData(option);
    // A stored number without an entry, such as 2, gives -1 here and falls back to the first
    // entry, the date.
    mySortOption->setCurrentIndex(entry >= 0 ? entry : 0);
    // Looked up by the number as stored, before the fallback: a stored 2 shows the date entry with
    // the direction from ascending/2.
    const bool ascending = store.value(explorerDirectionKey(option), true).toBool();
    myDirection->setCurrentIndex(myDirection->findData(ascending));
    // Needed besides the connection in the constructor, because currentIndexChanged is not sent
    // when the index stays the same, as when entry 0 is loaded into a box already at 0.
    myDirection->setEnabled(mySortOption->currentData().toInt() != 0);
}

void KXPreferencesExplorer::writeToConfig()
{
    KXSettings store = explorerStore();
    const int option = mySortOption->currentData().toInt();
    store.writeEntry(QStringLiteral("sortOption"), option);
    // The direction goes to the option now chosen: a switch from 4 to 1 writes ascending/1 and
    // leaves ascending/4 alone.
    store.writeEntry(explorerDirectionKey(option), myDirection->currentData().toBool(), true);
}
