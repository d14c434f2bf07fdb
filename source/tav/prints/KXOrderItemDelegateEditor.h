#pragma once

#include "KXArticle.h"

#include <QList>
#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QWidget>

class KXOrderItem;
class KXProductListModel;
class KXSpinBox;
class KXToolButton;
class QComboBox;
class QItemDelegate;
class QPropertyAnimation;

// The in-place editor over a cell of the photo prints grid: a format box,
// an amount box and an optimisation button that write straight into the
// cart position. It is invisible until it fades in and tells the view
// when a fade-out has finished, so the view can close it.
class KXOrderItemDelegateEditor : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FADE_DURATION_MS = 350;
    static constexpr double FADE_START_OPACITY = 0.3;
    static constexpr double FADE_END_OPACITY = 1.0;

    explicit KXOrderItemDelegateEditor(QWidget* parent);

    void setOrderItem(KXOrderItem* position);
    KXOrderItem* orderItem() const { return myOrderItem; }
    void setModelIndex(const QPersistentModelIndex& index) { myModelIndex = index; }
    QPersistentModelIndex modelIndex() const { return myModelIndex; }
    void setItemDelegate(const QItemDelegate* delegate) { myItemDelegate = delegate; }

    void setAmount(int amount);
    int amount() const;
    void setOptimize(bool on);
    bool optimize() const;
    void enableOptimize(KXOrderItem* position);
    void setProducts(KXOrderItem* position);
    void updateComboBoxCurrentItem();
    // The chosen format; the position's own when the box shows no valid
    // article (the box then returns to it).
    KXArticle article();

    void animateIn();
    void animateOut();
    QPropertyAnimation* fadeAnimation() const { return myFadeAnimation; }

    QComboBox* formatBox() const { return myFormatBox; }
    KXSpinBox* amountBox() const { return myAmountBox; }
    KXToolButton* optimizationButton() const { return myAbkButton; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void animationFinished(const QPersistentModelIndex& index);
    void valuesChanged(const QPersistentModelIndex& index);

public slots:
    void applyChanges();

protected slots:
    void handleAnimationFinished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void connectGUI();
    void disconnectGUI();

    QComboBox* myFormatBox;
    KXProductListModel* myProductModel;
    KXSpinBox* myAmountBox;
    KXToolButton* myAbkButton;
    KXOrderItem* myOrderItem = nullptr;
    QPersistentModelIndex myModelIndex;
    const QItemDelegate* myItemDelegate = nullptr;
    QPropertyAnimation* myFadeAnimation;
    QList<QMetaObject::Connection> myConnections;
};
