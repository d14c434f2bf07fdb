#pragma once

#include <QPointer>
#include <QToolButton>

class QFrame;

// A small help button (the theme's help icon, else "?") that opens a
// pop-up with help on a left click. The pop-up holds one content widget:
// one set with setContentWidget, or a title and a text made by
// setTextWithLabels, whose links are passed on.
// The anchor says where the pop-up hangs at the button (a PopUpAnchor
// value); the bounding widget, when set, keeps the pop-up within its
// screen rectangle.
class KXHelpButton : public QToolButton
{
    Q_OBJECT

public:
    enum PopUpAnchor { Above = 1, Right = 2, Left = 4, Below = 8 };

    explicit KXHelpButton(const QString& helpId, QWidget* parent = nullptr);

    QString helpId() const { return myHelpId; }
    // The button takes the widget over; a former content widget is deleted.
    void setContentWidget(QWidget* content);
    QWidget* contentWidget() const { return myContent; }
    void setPopUpAnchor(int anchor) { myAnchor = anchor; }
    int popUpAnchor() const { return myAnchor; }
    void setBoundingWidgetForPopUp(QWidget* bounds) { myBounds = bounds; }
    QWidget* boundingWidgetForPopUp() const { return myBounds; }
    void setTextWithLabels(const QString& title, const QString& text);

    QFrame* popUp() const { return myPopUp; }
    bool isPopUpVisible() const;

public slots:
    void showPopUp();
    void hidePopUp();

signals:
    void linkActivated(const QString& link);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect popUpGeometry(const QSize& size) const;

    QString myHelpId;
    QFrame* myPopUp;
    QPointer<QWidget> myContent;
    QPointer<QWidget> myBounds;
    int myAnchor = Below;
};
