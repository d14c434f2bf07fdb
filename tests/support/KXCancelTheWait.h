#pragma once

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

// Presses "Abbrechen" of a responsive wait's dialog (KXResponsiveWait) once
// it is shown, as a user giving a long wait up; the dialog's title goes to
// *title when asked. Looks every 20 ms while the context lives.
inline void cancelTheWaitWhenShown(QObject* context, QString* title = nullptr)
{
    auto* looking = new QTimer(context);
    QObject::connect(looking, &QTimer::timeout, context, [looking, title] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(widget);
            if (dialog && dialog->objectName() == QLatin1String("KXResponsiveWait") && dialog->isVisible()) {
                looking->stop();
                if (title)
                    *title = dialog->windowTitle();
                dialog->findChild<QPushButton*>()->click();
                return;
            }
        }
    });
    looking->start(20);
}
