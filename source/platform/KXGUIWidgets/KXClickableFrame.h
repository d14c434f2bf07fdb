#pragma once

#include <QFrame>

// A frame that answers a press of the left mouse button anywhere on it
// with clicked(); choices made of a whole tile use it.
class KXClickableFrame : public QFrame
{
    Q_OBJECT

public:
    explicit KXClickableFrame(QWidget* parent = nullptr);

signals:
    void clicked(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
