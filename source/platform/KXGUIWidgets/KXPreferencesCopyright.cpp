#include "KXPreferencesCopyright.h"

#include <QListWidget>
#include <QVBoxLayout>

KXPreferencesCopyright::KXPreferencesCopyright(QWidget* parent, const QStringList& lines)
    : KXPreferencesBox(parent, tr("Copyright-Hinweise")), myLines(lines)
{
    setObjectName(QStringLiteral("KXPreferencesCopyright"));
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("copyrightList"));
    list->addItems(lines);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
}
