#pragma once

#include <QLabel>
#include <QMouseEvent>

// A label that reports a left click, so a caption can act like its control.
class KXLabel : public QLabel
{
    Q_OBJECT

public:
    explicit KXLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    KXLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
            emit clicked();
    }
};
