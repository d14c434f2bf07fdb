#pragma once

#include <QColor>
#include <QListView>
#include <QPointer>

class QPushButton;

// A list of design elements that can end in a "more designs" button: the
// button sits below the last row (over the view's bottom edge when the rows
// fill the view) and is shown only while the pane has more to offer.
// A placeholder widget, when set, covers the viewport while
// paintPlaceholder() answers true (a derived list fills it then).
class KXListView : public QListView
{
    Q_OBJECT

public:
    explicit KXListView(QWidget* parent = nullptr);
    void setShowDownloadMoreButton(bool show);
    bool showsDownloadMoreButton() const { return myShowDownloadMore; }
    QPushButton* downloadMoreButton() const { return myDownloadMoreButton; }
    // The view does not own the widget beyond its Qt parent.
    void setPlaceHolderWidget(QWidget* widget);
    QWidget* placeHolderWidget() const { return myPlaceHolder; }
    // The skin's colour of links and frames.
    QColor corporateColor() const;

signals:
    void downloadMoreButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void doItemsLayout() override;
    void paintEvent(QPaintEvent* event) override;
    // Whether the placeholder is to be shown now; none by default.
    virtual bool paintPlaceholder() const { return false; }
    void updatePlaceHolderVisibility();

private:
    void placeDownloadMoreButton();
    QPushButton* myDownloadMoreButton;
    bool myShowDownloadMore = false;
    QPointer<QWidget> myPlaceHolder;
};
