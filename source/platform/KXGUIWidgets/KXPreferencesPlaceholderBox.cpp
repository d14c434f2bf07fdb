#include "KXPreferencesPlaceholderBox.h"

#include <QLabel>
#include <QVBoxLayout>

KXPreferencesPlaceholderBox::KXPreferencesPlaceholderBox(QWidget* parent, const QString& title, const QString& note,
                                                         KXPreferencesType type)
    : KXPreferencesBox(parent, title, type)
{
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(note, this);
    label->setWordWrap(true);
    layout->addWidget(label);
    // A box filling a whole tab keeps its note at the top.
    layout->addStretch(1);
}
