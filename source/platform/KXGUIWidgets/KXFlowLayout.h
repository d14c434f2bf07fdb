#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in a row and wraps to a further row where the width
// ends, so that every item keeps the size it asks for; each row is centred.
class KXFlowLayout : public QLayout
{
public:
    explicit KXFlowLayout(QWidget* parent);
    ~KXFlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items in the rectangle (only measures when told so) and
    // returns the height used.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> myItems;
};
