#pragma once

#include "KXAutoBookStateListenerAbstract.h"
#include "KXFacePreference.h"
#include "KXFotiliFotoListModel.h"
#include "KXFoto.h"
#include "KXRange.h"

#include <QPointer>
#include <QWidget>

class KXFotoSafeContainer;
class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QSpinBox;

// The book assistant's photo screen: the photos given to the assistant,
// the ones the book takes marked, with their counts, the minimum stars,
// the video choices and the way on to the design styles. Photos come from
// the left dock's photo browser or are dropped here.
class KXAutoBookScreenImages : public QWidget, public KXAutoBookStateListenerAbstract
{
    Q_OBJECT

public:
    explicit KXAutoBookScreenImages(QWidget* parent = nullptr);

    void setFotoListModel(KXFotiliFotoListModel* model);
    KXFotiliFotoListModel* fotoListModel() const { return myModel; }
    bool areFotosShown() const;
    KXFotoList selectedFotos() const;
    // Reports the selected photos to be taken off the book's list.
    void removeSelectedFotos();
    // Reports photos to be put into the book's list; an empty list is
    // reported as such.
    void addFotos(const KXFotoList& fotos);
    // Ranking filter shown (127: all photos).
    int filter() const { return myFilter; }
    QString fotoCountText() const;
    QString videoCountText() const;
    QString pageCountText() const;
    int minimumStars() const;
    bool isNextButtonEnabled() const;
    KXFotoSafeContainer* safeContainer() const { return mySafeContainer; }

public slots:
    void restoreFilterTo(int filter);
    void setMinimumStars(int stars);
    // Videos of the list, tagged videos, videos the book can take, the price text of one.
    void setVideoCount(int videos, int taggedVideos, int possibleVideos, const QString& price);
    // Tagged photos and the counts the user may choose from.
    void setFotoCount(int count, const KXIntRange& possibleCounts = KXIntRange());
    void setPageCount(int count);
    void setPageCountTotal(int maximum);
    void updateNextButton(bool enabled);
    void onSafeContainerChanged(KXFotoSafeContainer* container);

signals:
    void fotosToBeAdded(const KXFotoList& fotos);
    void fotosToBeRemoved(const KXFotoList& fotos);
    void minimumStarsChanged(int stars);
    void insertVideoStrips(bool insert);
    void useQrCodes(bool use);
    void fotoSelectionChanged(const KXFotoList& selected);
    void nextClicked();
    void faceDetectionSettingChanged(KXFacePreference preference);
    void userChangedPhotoCount(int count);
    void userRequestsBestPhotoSelection();
    void requestVideoAdvertisingDialog();
    void triedToAddZeroFotoList();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void updateBestSelectionButton();
    void onSelectionChanged();
    void updatePageText();

    QPointer<KXFotiliFotoListModel> myModel;
    QListView* myList;
    QLabel* myCounts;
    QSpinBox* myFotoCount;
    QPushButton* myBestSelection;
    QComboBox* myMinimumStars;
    QComboBox* myFaces;
    QCheckBox* myVideoStrips;
    QCheckBox* myQrCodes;
    QLabel* myVideos;
    QLabel* myPages;
    QPushButton* myRemove;
    QPushButton* myNext;
    KXFotoSafeContainer* mySafeContainer = nullptr;
    int myFilter = 127;
    int myPageCount = 0;
    int myPageCountTotal = 0;
};
