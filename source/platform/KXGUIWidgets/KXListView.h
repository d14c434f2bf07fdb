#pragma once

#include <QListView>

class QPushButton;

// A list of design elements that can end in a "more designs" button: the
// button sits below the last row (over the view's bottom edge when the rows
// fill the view) and is shown only while the pane has more to offer.
class KXListView : public QListView
{
    Q_OBJECT

public:
    explicit KXListView(QWidget* parent = nullptr);
    void setShowDownloadMoreButton(bool show);
    bool showsDownloadMoreButton() const { return myShowDownloadMore; }
    QPushButton* downloadMoreButton() const { return myDownloadMoreButton; }

signals:
    void downloadMoreButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void doItemsLayout() override;

private:
    void placeDownloadMoreButton();
    QPushButton* myDownloadMoreButton;
    bool myShowDownloadMore = false;
};
