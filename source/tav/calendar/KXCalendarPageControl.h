#pragma once

#include "KXCalendarDetailButton.h"

#include <QWidget>

class KXZoomSlider;
class QHBoxLayout;
class QLabel;
class QPushButton;

// The frame of the calendar design list: a header bar with the back
// button, the title "Wählen Sie Ihr Design" and the zoom ("Darstellung:"),
// and below it the content widget that the page fills.
class KXCalendarPageControl : public QWidget
{
    Q_OBJECT

public:
    explicit KXCalendarPageControl(QWidget* parent = nullptr);

    QWidget* content() const { return myContent; }
    void clearContent();
    int zoomValue() const;
    void enableZoom(bool enabled);
    void setCanDecreaseZoom(bool possible);
    KXCalendarDetailButton::State detailState() const;
    void setDetailState(KXCalendarDetailButton::State state);

    QPushButton* backButton() const { return myBackButton; }
    KXCalendarDetailButton* detailButton() const { return myDetailButton; }
    KXZoomSlider* zoomSlider() const { return myZoomSlider; }

public slots:
    void onDetailButtonClick();
    void pleaseChangeZoomSliderValueOnly(int theValue);

signals:
    void onDetailClick();
    void onZoomValueChanged(int theValue);
    void backButtonClicked();
    void onContentLeftClick();
    void onContentRightClick();
    void showAllClicked();

private:
    QWidget* myHeaderLabelContainer = nullptr;
    QPushButton* myBackButton = nullptr;
    QWidget* myBackButtonContainer = nullptr;
    KXCalendarDetailButton* myDetailButton = nullptr;
    KXZoomSlider* myZoomSlider = nullptr;
    QLabel* myZoomLabel = nullptr;
    QWidget* myContent = nullptr;
    QWidget* myHeaderContainer = nullptr;
    QHBoxLayout* myHeaderLayout = nullptr;
};
