#pragma once

#include <QPointer>
#include <QToolButton>

class QMainWindow;

// A button that floats over the main window at the right edge of the
// widget it watches, vertically centred, and follows it when it moves or
// changes size.
class KXFloatingWidget : public QToolButton
{
    Q_OBJECT

public:
    KXFloatingWidget(QWidget* parent, QMainWindow* mainWindow);
    void watch(QWidget* widget);
    QWidget* watched() const { return myWatched; }
    void setButtonSize(const QSize& size);

public slots:
    void updatePosition();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QPointer<QWidget> myWatched;
};
