#pragma once

#include "KXSingleton.h"

#include <QMainWindow>

// The program's main window.
class KXMainWindow : public QMainWindow, public KXSingleton<KXMainWindow>
{
    Q_OBJECT
    friend class KXSingleton<KXMainWindow>;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    KXMainWindow();
};
