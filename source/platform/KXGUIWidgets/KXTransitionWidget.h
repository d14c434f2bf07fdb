#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Shows the change from one central widget to the next as a short cross
// fade of their pictures, then tells which widget is to be shown
// (transitionFinished), or, going back, that the previous one may return
// (backTransitionFinished). A duration of 0 changes at once.
class KXTransitionWidget : public QWidget
{
    Q_OBJECT

public:
    enum AnimationMode { AnimationForward = 1, AnimationBack = 2 };

    explicit KXTransitionWidget(QWidget* parent = nullptr);
    void startTransition(QWidget* target) { emit transitionFinished(target); }
    // Takes the pictures of both widgets (none for a missing one) now,
    // before the window changes.
    void prepareAnimation(QWidget* from, QWidget* to);
    void animate(int mode);
    bool isAnimating() const { return myTimer.isActive(); }
    static void setDuration(int milliseconds);
    static int duration();

signals:
    void transitionFinished(QWidget* target);
    void backTransitionFinished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void step();
    void finish();

    QPixmap myFrom;
    QPixmap myTo;
    QPointer<QWidget> myTarget;
    int myMode = AnimationForward;
    QTimer myTimer;
    QElapsedTimer myClock;
    double myProgress = 0;
};
