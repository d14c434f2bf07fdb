#pragma once

#include <QString>
#include <QWidget>

// Object names for automated GUI tests.
class KXSquish
{
public:
    static void setObjectName(QWidget* widget, const QString& name)
    {
        if (widget)
            widget->setObjectName(name);
    }
};
