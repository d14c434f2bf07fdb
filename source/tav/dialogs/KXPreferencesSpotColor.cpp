/*
 * Offers four decisions in a combo box and carries each stored number as item data. Reading looks
 * the number up among the items, and writing passes the selected item's number to the editor
 * settings.
 */
#include "KXPreferencesSpotColor.h"

#include "KXEditorSettings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

KXPreferencesSpotColor::KXPreferencesSpotColor(QWidget* parent)
    : KXPreferencesBox(parent, tr("Veredelung")), myDecision(new QComboBox(this))
{
    myDecision->addItem(tr("Jedes Mal nachfragen", "COMBOBOX"), 0);
    myDecision->addItem(tr("Aktuell eingestellte Veredelung beibehalten", "COMBOBOX"), 1);
    myDecision->addItem(tr("Veredelung des neuen Elements verwenden", "COMBOBOX"), 2);
    // The stored number differs from the list position here, 4 at index 3, so the code has to go
    // through the item data and not the index.
    myDecision->addItem(tr("Neues Element nicht veredeln", "COMBOBOX"), 4);
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(
        tr("Was soll passieren, wenn ein Clipart oder Rahmen mit abweichender Veredelung hinzugefügt wird?", "LABEL"),
        this);
    label->setWordWrap(true);
    // Reserves two lines of text, as the question wraps.
    label->setMinimumHeight(2 * fontMetrics().height());
    grid->addWidget(label, 0, 0, Qt::AlignVCenter);
    grid->addWidget(myDecision, 0, 1, Qt::AlignVCenter);
}

void KXPreferencesSpotColor::readFromConfig()
{
    const int index = myDecision->findData(KXEditorSettings::instance()->changeSpotColorDecision());
    // findData gives -1 for a number not in the list; the box then falls back to asking each time.
    myDecision->setCurrentIndex(index < 0 ? 0 : index);
}

// Not saved here: the next save of the editor settings by another box keeps it.
void KXPreferencesSpotColor::writeToConfig()
{
    KXEditorSettings::instance()->setChangeSpotColorDecision(myDecision->currentData().toInt());
}
