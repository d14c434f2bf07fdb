#pragma once

#include <QMutex>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class KXModel;
class KXStoryboardLocationConfigurator;
class QLabel;
class QPaintEvent;
class QPushButton;

// The editor's bottom line under the storyboard: the storyboard location
// choice, the product's description with its unit price and the tax and
// price-list hint, and the buttons to change the product's details and to
// put it into the cart.
class KXLeaveEditorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit KXLeaveEditorWidget(QWidget* parent = nullptr);
    void layoutBottomLine();
    void configureStoryboardLocationConfigurator(KXModel* model);
    QString productInfo() const;
    QString bottomLineText() const;
    KXModel* model() const { return myModel; }
    // The part of the text from its last "(" to the first ")" after it is
    // kept on one line; a text without such a pair stays as it is.
    static QString noLineBreakWithinParenthesis(const QString& text);

public slots:
    void setModel(KXModel* theModel);
    // Rebuilds the price label one second after the first of the requests
    // that arrive meanwhile.
    void updateModel();
    void configureChangeProductButton();
    void configureStoryBoardViewChange();
    void updateBottomLineText() const;

signals:
    void changeProductButtonClicked();
    void changeBottomLineText(const QString& theText) const;

protected:
    // The style sheet's background of the bottom line.
    void paintEvent(QPaintEvent* event) override;

private:
    void createChangeProductButton();
    void createAddToCartButton();
    // Rules of the style sheet that depend on properties apply anew.
    void polishMe();

    QTimer myTimer;
    QMutex myMutex;
    QPointer<KXModel> myModel;
    KXStoryboardLocationConfigurator* myConfigurator;
    QPushButton* myChangeProductButton;
    QPushButton* myAddToCartButton;
    QLabel* myProductInfo;
    QLabel* myBottomLine;
};
