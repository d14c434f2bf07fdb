#pragma once

#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class KXModel;
class KXStoryboardLocationConfigurator;
class QLabel;
class QPushButton;

// The editor's bottom line under the storyboard: the storyboard location
// choice, the product's description with its price and the tax hint, and
// the buttons to change the product's details and to put it into the cart.
class KXLeaveEditorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXLeaveEditorWidget(QWidget* parent = nullptr);
    void layoutBottomLine();
    void configureStoryboardLocationConfigurator(KXModel* model);
    QString productInfo() const;
    static QString noLineBreakWithinParenthesis(const QString& text);

public slots:
    void setModel(KXModel* theModel);
    void updateModel();
    void configureChangeProductButton();
    void configureStoryBoardViewChange();
    void updateBottomLineText() const;

signals:
    void changeProductButtonClicked();
    void changeBottomLineText(const QString& theText) const;

private:
    QTimer myTimer;
    QMutex myMutex;
    QPointer<KXModel> myModel;
    KXStoryboardLocationConfigurator* myConfigurator;
    QPushButton* myChangeProductButton;
    QPushButton* myAddToCartButton;
    QLabel* myProductInfo;
    QLabel* myBottomLine;
};
