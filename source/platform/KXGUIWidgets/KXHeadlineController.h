#pragma once

#include "KXSingleton.h"

#include <QObject>

// The window's headline bar; it adapts to the program mode shown.
class KXHeadlineController : public QObject, public KXSingleton<KXHeadlineController>
{
    Q_OBJECT
    friend class KXSingleton<KXHeadlineController>;

public:
    void updateBasedOnProgramMode(int modeId);
    int programMode() const { return myMode; }

signals:
    void programModeShown(int modeId);

private:
    KXHeadlineController() = default;
    int myMode = 0;
};
