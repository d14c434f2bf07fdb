#pragma once

#include <QPixmap>
#include <QWidget>

// Shows a picture scaled to the widget's width, keeping its aspect ratio.
// A picture lower than the widget is placed by the target alignment; of a
// picture higher than the widget the part chosen by the source alignment is
// shown. Pictures made for one window size so follow any other.
class KXScalingPixmapLabel : public QWidget
{
    Q_OBJECT

public:
    explicit KXScalingPixmapLabel(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    QPixmap pixmap() const { return myPixmap; }
    void setTargetAlignment(Qt::Alignment alignment);
    void setSourceAlignment(Qt::Alignment alignment);

    // Where the picture is drawn on the widget, and which part of it.
    QRect targetRect() const;
    QRect sourceRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return QSize(0, 0); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap myPixmap;
    Qt::Alignment myTargetAlignment = Qt::AlignVCenter;
    Qt::Alignment mySourceAlignment = Qt::AlignVCenter;
};
