#pragma once

#include <QFrame>
#include <QVariant>

// The bar under the page canvas that holds the navigation bar.
class KXBottomToolBar : public QFrame
{
    Q_OBJECT

public:
    explicit KXBottomToolBar(QWidget* parent = nullptr) : QFrame(parent)
    {
        setObjectName(QStringLiteral("KXBottomToolBar"));
        setProperty("cssstyle", QStringLiteral("KXBottomToolBar"));
    }
};
