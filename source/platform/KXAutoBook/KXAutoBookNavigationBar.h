#pragma once

#include "KXTabWidgetType.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The book assistant's navigation bar at the bottom of the window: the
// product's name and price with the price-list hint, and the buttons back
// (0) and next (1) through the assistant's tabs, plus the way straight
// into the editor with the proposal.
class KXAutoBookNavigationBar : public QWidget
{
    Q_OBJECT

public:
    enum Button { BackButton = 0, NextButton = 1 };

    explicit KXAutoBookNavigationBar(QWidget* parent = nullptr, bool superBar = false);
    bool isSuperBar() const { return mySuperBar; }

    // The buttons' texts name the tab they lead to from the tab.
    void updateButtonTexts(const KXTabWidgetType& tab);
    // Shows or hides button 0 (back) or 1 (next); other numbers do nothing.
    void setButtonVisible(int button, bool visible);
    bool isButtonVisible(int button) const;
    QString buttonText(int button) const;
    // On the last tab (maps) the next button is the one that finishes.
    void updateButtonDesigns(const KXTabWidgetType& tab);
    bool isNextButtonFinishing() const { return myFinishing; }

    void updateProductNamHumanReadableText(const QString& name);
    void updateProductPriceText(const QString& price);
    void updateSmallPrintedText(const QString& text);
    QString productNameText() const;
    QString productPriceText() const;
    QString smallPrintedText() const;

signals:
    void prevClicked();
    void nextClicked();
    void editProposalButtonClicked();
    void requestShowPriceListInfo();

private:
    QPushButton* button(int number) const;

    bool mySuperBar;
    bool myFinishing = false;
    QLabel* myProductName;
    QLabel* myPrice;
    QLabel* mySmallPrint;
    QPushButton* myBack;
    QPushButton* myNext;
    QPushButton* myEditProposal;
};
