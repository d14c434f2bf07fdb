#pragma once

#include <QPushButton>

// A flat button that shows a picture at its natural size.
class KXHopButton : public QPushButton
{
    Q_OBJECT

public:
    explicit KXHopButton(QWidget* parent = nullptr) : QPushButton(parent) { setFlat(true); }

    void setPixmap(const QPixmap& pixmap)
    {
        myPixmap = pixmap;
        setIcon(QIcon(pixmap));
        setIconSize(pixmap.size());
    }
    QPixmap pixmap() const { return myPixmap; }

private:
    QPixmap myPixmap;
};
