#pragma once

#include <QSize>
#include <QString>

class QAbstractButton;
class QAction;
class QLabel;

// Themed icons by id. The pictures are the bundled "icons/<id>" files of
// KXGUIWidgetsConfig; a missing one leaves an empty icon and is no error.
// The id is kept on the widget or action (property "iconId"), so the
// skin can be switched and tests can see which icon was asked for.
class KXIconRegistry
{
public:
    static void setIcon(QAbstractButton* button, const QString& id);
    static void setIcon(QAction* action, const QString& id);
    // An invalid size keeps the picture's natural size.
    static void setPixmap(QLabel* label, const QString& id, char state = 'a', const QSize& size = QSize());
    static const char* idProperty() { return "iconId"; }
};
