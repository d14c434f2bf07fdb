#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

// What a list shows while it is empty: a picture above a main text and a
// sub text, framed by a dashed edge. The texts may hold rich text.
class KXPlaceHolderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXPlaceHolderWidget(QWidget* parent = nullptr);

    void updateMainLabelText(const QString& text);
    void updateSubLabelText(const QString& text);
    QString mainLabelText() const;
    QString subLabelText() const;
    void setImage(const QPixmap& pixmap);
    QPixmap image() const;
    void setEdgeColor(const QColor& color);
    QColor edgeColor() const { return myEdgeColor; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* myImageLabel;
    QLabel* myMainLabel;
    QLabel* mySubLabel;
    QColor myEdgeColor = Qt::gray;
};
