#pragma once

#include <QColor>
#include <QWidget>

class KXHopButton;
class QPushButton;

// A toggle made of a picture, a thin bar that takes the checked colour
// while checked, and a caption; a click on any of the three toggles it.
class KXCalendarCheckButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor checkedColor READ checkedColor WRITE setCheckedColor)
    Q_PROPERTY(QString topImage READ topImage WRITE setTopImage)
    Q_PROPERTY(QString bottomStyleSheet READ bottomStyleSheet WRITE setBottomStyleSheet)

public:
    KXCalendarCheckButton(QWidget* parent, const QString& text);

    bool checked() const { return myChecked; }
    void setChecked(bool on);
    QColor checkedColor() const { return myCheckedColor; }
    void setCheckedColor(const QColor& color) { myCheckedColor = color; }
    QString topImage() const { return QString(); }
    void setTopImage(const QString& fileName);
    QString bottomStyleSheet() const { return QString(); }
    void setBottomStyleSheet(const QString& styleSheet);
    void setCheckedState();

    KXHopButton* topButton() const { return myTopButton; }
    QPushButton* barButton() const { return myBarButton; }
    QPushButton* captionButton() const { return myCaptionButton; }

public slots:
    void onClicked();

signals:
    void onChanged();

private:
    bool myChecked = false;
    KXHopButton* myTopButton;
    QPushButton* myBarButton;
    QPushButton* myCaptionButton;
    QColor myCheckedColor;
};
