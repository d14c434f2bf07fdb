#pragma once

#include <QPixmap>
#include <QPushButton>

// Switches the list of calendar designs between the detail view (one
// design per row) and the table; it shows the view it offers.
class KXCalendarDetailButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString listImage READ listImage WRITE setListImage)
    Q_PROPERTY(QString detailImage READ detailImage WRITE setDetailImage)

public:
    enum State { Detail = 0, Table = 1 };

    explicit KXCalendarDetailButton(QWidget* parent = nullptr);

    State state() const { return myState; }
    void setState(State state);
    QString listImage() const { return QString(); }
    void setListImage(const QString& fileName);
    QString detailImage() const { return QString(); }
    void setDetailImage(const QString& fileName);

private:
    QPixmap myListImage;
    QPixmap myDetailImage;
    State myState = Detail;
};
