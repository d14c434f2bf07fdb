#include "KXMainWindow.h"

#include "KXGUISettings.h"

#include <QCloseEvent>

KXMainWindow::KXMainWindow()
{
    setObjectName(QStringLiteral("KXMainWindow"));
    setWindowTitle(tr("Fotoprodukte gestalten"));
}

void KXMainWindow::closeEvent(QCloseEvent* event)
{
    KXGUISettings::instance()->saveWindowGeometry(this);
    event->accept();
}
