// Shows a red page in a web view inside a window made before the first web
// view, on the X server the environment names (not Qt's offscreen platform
// of the test programs), and prints the colour the screen shows at the
// view's centre. Exit status 0 when the page is on the screen.
#include "KXOSHooks.h"
#include "KXWebView.h"

#include <QApplication>
#include <QColor>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWindow>

int main(int argc, char** argv)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    initOSPreUI();
    QApplication application(argc, argv);
    QTextStream out(stdout);
    QWidget window;
    window.setGeometry(40, 40, 400, 300);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 2;
    out << "window surface " << window.windowHandle()->surfaceType() << '\n';

    KXWebView* view = KXWebView::createWebView(&window);
    if (!view)
        return 3;
    layout->addWidget(view->widget());
    QSignalSpy loaded(view, &KXWebView::loadFinished);
    view->setHtml(QStringLiteral("<html><body style=\"margin:0;background:#ff0000\"></body></html>"));
    if (!loaded.wait(20000))
        return 4;
    const QPoint centre = view->widget()->mapToGlobal(view->widget()->rect().center());
    QRgb shown = 0;
    // On a loaded machine the engine's GPU process may fail its first
    // command buffer and start again before the page reaches the screen.
    for (int i = 0; i < 600 && shown != qRgb(255, 0, 0); ++i) {
        QTest::qWait(50);
        shown = QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixel(centre);
    }
    out << "shown " << QColor(shown).name() << '\n';
    return shown == qRgb(255, 0, 0) ? 0 : 1;
}
