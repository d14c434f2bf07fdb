#pragma once

#include "KXArticle.h"

#include <QWidget>

class QBoxLayout;
class QToolButton;

// The buttons beside the storyboard that add or remove double pages of the
// article, labelled with the number of pages a step changes.
class KXStoryBoardPageButtons : public QWidget
{
    Q_OBJECT

public:
    explicit KXStoryBoardPageButtons(const KXArticle& article, QWidget* parent = nullptr);
    void updatePageIncrement(const KXArticle& article);
    int pageIncrement() const { return myPageIncrement; }
    void setLayoutAllignment(Qt::Alignment alignment);
    Qt::Alignment layoutAllignment() const { return myAlignment; }
    QToolButton* addButton() const { return myAdd; }
    QToolButton* removeButton() const { return myRemove; }

signals:
    void addPagesClicked();
    void removePagesClicked();

private:
    QBoxLayout* myLayout;
    QToolButton* myAdd;
    QToolButton* myRemove;
    int myPageIncrement = 0;
    Qt::Alignment myAlignment = Qt::AlignCenter;
};
