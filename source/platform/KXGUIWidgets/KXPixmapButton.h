#pragma once

#include "KXGUIWidgetsConfig.h"

#include <QToolButton>

// A button showing a picture of the bundled icons.
class KXPixmapButton : public QToolButton
{
    Q_OBJECT

public:
    KXPixmapButton(const QString& pictureId, QWidget* parent = nullptr) : QToolButton(parent)
    {
        setObjectName(pictureId);
        setIcon(KXGUIWidgetsConfig::loadIconById(pictureId));
        setAutoRaise(true);
    }
};
