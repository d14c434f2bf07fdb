#pragma once

#include <QWidget>

class QLabel;
class QListWidget;

// The book assistant's photo screen: the photos chosen for the book, with
// their counts. Photos come from the left dock's photo browser.
class KXAutoBookScreenImages : public QWidget
{
    Q_OBJECT

public:
    explicit KXAutoBookScreenImages(QWidget* parent = nullptr);
    // The photo files shown, in order.
    QStringList fotoPaths() const;
    void setFotoPaths(const QStringList& paths);
    bool areFotosShown() const;
    // Takes the selected photos off the screen and reports them.
    void removeSelectedFotos();
    void setFotoCount(int count);
    // Ranking filter shown (127: all photos).
    int filter() const { return myFilter; }
    QString videoCountText() const;

public slots:
    void restoreFilterTo(int filter);
    void setVideoCount(int used, int available, int maximum, const QString& hint);

signals:
    void fotosToBeRemoved(const QStringList& paths);
    void requestVideoAdvertisingDialog();
    void triedToAddZeroFotoList();

private:
    QListWidget* myList;
    QLabel* myCounts;
    QLabel* myVideos;
    int myFilter = 127;
};
