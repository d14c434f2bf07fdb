/*
 * Builds one combo box for each configured kind of product and moves its choice between the widget
 * and the editor settings. The constructor walks a fixed table and registers each box it creates
 * under a class mask. Reading and writing then loop over that hash alone, so a kind left out at
 * construction is neither shown nor overwritten. Two static converters translate between list
 * position and stored procedure number.
 */
#include "KXPreferencesInsertFotos.h"

#include "KXArticleClassManager.h"
#include "KXEditorSettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {
struct InsertFotosAdjustRow
{
    int row;
    qint64 activeClass;
    const char* label;
    // Key of the box and of its stored setting, which can cover more bits than activeClass: the
    // calendar row appears when 0x2 is active but stores under 0x6, that is 0x2 and 0x4.
    qint64 boxClass;
};

const InsertFotosAdjustRow INSERT_FOTOS_ROWS[] = {
    {2, 0x1, "Fotobücher: ", 0x1},
    {3, 0x2, "Kalender: ", 0x6},
    {4, 0x80, "Andere: ", 0x3FC0},
};
}

KXPreferencesInsertFotos::KXPreferencesInsertFotos(QWidget* parent)
    : KXPreferencesBox(parent, tr("Verhalten beim Einfügen von Fotos"))
{
    auto* grid = new QGridLayout(this);
    grid->setColumnStretch(2, 1);
    for (const InsertFotosAdjustRow& row : INSERT_FOTOS_ROWS) {
        if (!productConfigured(row.activeClass))
            continue;
        grid->addWidget(new QLabel(tr(row.label, "LABEL"), this), row.row, 0);
        grid->addWidget(createAdjustBox(row.boxClass), row.row, 1);
    }
}

QWidget* KXPreferencesInsertFotos::createAdjustBox(qint64 articleClass)
{
    auto* combo = new QComboBox(this);
    // The order is fixed by index2procedure and procedure2index, which work on the position of an
    // entry.
    combo->addItems({tr("Foto optimal im vorhandenen Platzhalter positionieren"),
                     tr("Foto mittig im vorhandenen Platzhalter positionieren "),
                     tr("Größe des Platzhalters an das Foto anpassen")});
    myAdjustBoxes.insert(articleClass, combo);
    return combo;
}

int KXPreferencesInsertFotos::index2procedure(int index)
{
    switch (index) {
    case 1:
        return 1;
    case 2:
        return 0;
    default:
        // Index 0 ends here, and so does -1, which a combo box reports when nothing is selected.
        return 6;
    }
}

int KXPreferencesInsertFotos::procedure2index(int procedure)
{
    switch (procedure) {
    case 0:
        return 2;
    case 1:
        return 1;
    default:
        // A stored number other than 0 or 1 shows as the first entry, so the next write turns it
        // into 6.
        return 0;
    }
}

bool KXPreferencesInsertFotos::productConfigured(qint64 articleClass) const
{
    return KXArticleClassManager::instance()->isActive(KXArticleClass(articleClass));
}

void KXPreferencesInsertFotos::readFromConfig()
{
    for (auto it = myAdjustBoxes.cbegin(); it != myAdjustBoxes.cend(); ++it)
        it.value()->setCurrentIndex(procedure2index(KXEditorSettings::instance()->adjustBoxesToFotos(int(it.key()))));
}

void KXPreferencesInsertFotos::writeToConfig()
{
    for (auto it = myAdjustBoxes.cbegin(); it != myAdjustBoxes.cend(); ++it)
        KXEditorSettings::instance()->setAdjustBoxesToFotos(index2procedure(it.value()->currentIndex()), int(it.key()));
    KXEditorSettings::instance()->saveSettings();
}
