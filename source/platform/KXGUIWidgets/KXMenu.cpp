/*
 * Turns the choice of an entry into a signal with its file; entries whose data is not a string, or
 * is empty, are passed over.
 */
#include "KXMenu.h"

#include <QAction>

KXMenu::KXMenu(QWidget* parent) : QMenu(parent)
{
    connect(this, &QMenu::triggered, this, [this](QAction* action) {
        const QVariant data = action->data();
        if (data.type() == QVariant::String && !data.toString().isEmpty())
            emit fileInfoTriggered(QFileInfo(data.toString()));
    });
}
