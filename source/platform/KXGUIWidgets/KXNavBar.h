#pragma once

#include "KXRange.h"

#include <QStringList>

#include <QWidget>

class KXButtonLabelFolder;
class KXFlowLayout;
class QLabel;
class QSlider;
class QToolButton;

// The editor's navigation bar: the current double page, actions as buttons
// and the zoom slider with its percentage. Where the bar is too narrow for
// one row it wraps into further rows, so no button text is ever cut.
class KXNavBar : public QWidget
{
    Q_OBJECT

public:
    enum Button { ZoomButtons = 1 };
    static int buttonsZoomOnly() { return ZoomButtons; }

    KXNavBar(QWidget* parent, int buttons);
    // The label telling which double page is shown.
    QLabel* addChangePageLabel();
    // A button for the action; none adds a separator.
    void addAction(QAction* action);
    // A button that shows the action's text while the bar has room in one
    // row and only its icon where it has not (see foldLabelsWithin).
    void addFoldingAction(QAction* action);
    // The action's button takes room only while the action can be used: for
    // what few products offer (a double page shown at an angle).
    void showOnlyWhileEnabled(QAction* action);
    // The bar may take the width of `room`: rather than wrap into a second
    // row there, the folding buttons show only their icons.
    void foldLabelsWithin(QWidget* room);
    void configureZoom(const KXIntRange& range, int start, int step);
    // For a zoom that counts something other than percent (columns of a
    // grid: more is smaller): the slider runs the other way and shows no
    // percentage.
    void setInvertedZoomControls(bool inverted);
    int zoom() const;
    QSlider* zoomSlider() const { return mySlider; }

public slots:
    // Shows the zoom without announcing it again.
    void setZoom(int percent);
    void setChangePageText(const QString& text);
    // The label keeps the width of the widest of the texts it will show, so
    // that the buttons beside it stay in place from page to page.
    void reserveChangePageWidthFor(const QStringList& texts);
    // The assistant's book is not zoomed here.
    void onAssistantRunning(bool running);

signals:
    void zoomChanged(int percent);

private:
    void showPercent(int percent);

    KXFlowLayout* myLayout;
    QList<QToolButton*> myFoldingButtons;
    KXButtonLabelFolder* myFolder = nullptr;
    QLabel* myChangePageLabel = nullptr;
    // Holds the slider and the percentage.
    QWidget* myZoom;
    QSlider* mySlider;
    QLabel* myPercent;
};
