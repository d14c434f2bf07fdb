#pragma once

#include "KXRange.h"

#include <QWidget>

class QLabel;
class QSpinBox;

// The book assistant's page-count screen: the pages of the book within the
// article's range and step, the photos chosen so far and the book's price.
class KXPageCountSelecetionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXPageCountSelecetionWidget(QWidget* parent = nullptr);
    int pageCount() const;
    QString photoCountText() const;
    QString priceText() const;

public slots:
    void onUpdatePhotoCount(int theCount);
    // theValid false marks a count the article does not allow.
    void onUpdatePageCount(int theCount, bool theValid);
    void onBookPriceStringUpdated(const QString& thePrice);
    void updatePageRange(const KXIntRange& theRange);
    void setPageCountStep(int theStep);

signals:
    // The user settled on a count.
    void pageCountChanged(int theCount);
    // The user is still stepping through counts.
    void pageCountIsChangingNow(int theCount);

private:
    QSpinBox* myPages;
    QLabel* myPhotos;
    QLabel* myPrice;
    bool myUpdating = false;
};
