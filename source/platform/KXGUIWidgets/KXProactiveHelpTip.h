#pragma once

#include <QLabel>
#include <QTimer>

// An advice of the proactive help shown over the top right corner of a
// window for a few seconds. The mouse goes through it to what lies below,
// so it never stands in the way of a click.
class KXProactiveHelpTip : public QLabel
{
    Q_OBJECT

public:
    explicit KXProactiveHelpTip(QWidget* window);
    void showText(const QString& text);
    static const int SHOWN_MS = 8000;

private:
    void placeInWindow();
    QTimer myHideTimer;
};
