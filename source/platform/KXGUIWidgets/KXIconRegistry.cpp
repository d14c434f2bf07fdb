/*
 * Puts icons and pictures on widgets and actions by id, recording the id as a property even when
 * no picture is found.
 */
#include "KXIconRegistry.h"

#include "KXGUIWidgetsConfig.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>

void KXIconRegistry::setIcon(QAbstractButton* button, const QString& id)
{
    if (!button)
        return;
    button->setProperty(idProperty(), id);
    button->setIcon(KXGUIWidgetsConfig::loadIconById(id));
}

void KXIconRegistry::setIcon(QAction* action, const QString& id)
{
    if (!action)
        return;
    action->setProperty(idProperty(), id);
    action->setIcon(KXGUIWidgetsConfig::loadIconById(id));
}

void KXIconRegistry::setPixmap(QLabel* label, const QString& id, char state, const QSize& size)
{
    if (!label)
        return;
    label->setProperty(idProperty(), id);
    QPixmap pixmap = KXGUIWidgetsConfig::loadPixmapById(id, state);
    // The size is a box to fit into, not the exact result: 100 x 50 in 32 x 32 becomes 32 x 16.
    if (!pixmap.isNull() && size.isValid())
        pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    label->setPixmap(pixmap);
}
