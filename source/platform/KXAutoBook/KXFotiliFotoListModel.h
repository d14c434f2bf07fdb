#pragma once

#include "KXFoto.h"
#include "KXFotoSortOption.h"
#include "KXRange.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QSize>

// The photos and videos the user gave the book assistant, one row each, in
// the order of the sort option. The ranking tags the ones the book takes;
// the photos the user put into the book by hand (the manual positive list)
// are always among them.
class KXFotiliFotoListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        FotoRole = Qt::UserRole + 1,
        TaggedRole,
        RatingRole,
        CaptureTimeRole,
        IsVideoRole
    };

    // What the model holds, for undo.
    struct Content {
        KXFotoList fotos;
        KXFotoList tagged;
        KXFotoList manualPositive;
    };

    // The size of the pictures the rows show.
    static constexpr QSize theIconSize{96, 96};

    explicit KXFotiliFotoListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    KXFotoList fotos() const { return myFotos; }
    KXFoto fotoAt(int row) const { return myFotos.value(row); }
    int photoAndVideoCount() const { return myFotos.size(); }
    int videoCount() const;
    // Adds the photos not held yet, in the sort order; answers those added.
    KXFotoList addFotos(const KXFotoList& fotos);
    // Removes the photos held (also from the tagged and manual lists); answers those removed.
    KXFotoList removeFotos(const KXFotoList& fotos);
    Content content() const;
    void restoreContent(const Content& content);

    // The photos the ranking chose, in the model's order.
    KXFotoList taggedFotos() const;
    bool isTagged(const KXFoto& foto) const { return myTagged.contains(foto.path()); }
    // Tags exactly the held photos of the list; announced by rankingNumbersChanged.
    void setTaggedFotos(const KXFotoList& fotos);
    KXFotoList manualPositiveList() const { return myManualPositive; }
    void setManualPositiveList(const KXFotoList& fotos);
    // How many photos the book may take: at least one (none without photos), at most all.
    KXIntRange possibleTargetFotoCountRange() const;
    // Whether videos take part in the ranking.
    bool usesVideos() const { return myUseVideos; }

    // The star rating (0-5) and the capture time written in the file, read once.
    int rating(const KXFoto& foto) const;
    QDateTime captureTime(const KXFoto& foto) const;

public slots:
    void setAutoSortOption(KXFotoSortOption option);
    // Reads the positions of the tagged photos and announces whether any has one.
    void pleaseCheckGeoFotos();
    // Videos go into the book or stay out; switching them in reports the
    // videos of the list that are unsuitable for the transfer.
    void autoSwitchVideos(bool use);

signals:
    void modelHasContent(bool hasContent);
    void rankingNumbersChanged();
    void modelHasGeoPositions(bool hasGeoPositions);
    void countImagesChanged(int previous, int current);
    void manuallyRankedImagesChanged();
    void videosNotSuitableForTransfer(const KXFotoList& videos);
    void videoUseChanged(bool use);

private:
    struct Info {
        int rating = 0;
        QDateTime captureTime;
    };
    const Info& info(const KXFoto& foto) const;
    KXFotoList sortedFotos(const KXFotoList& fotos) const;
    void announceCountChange(int previous);

    KXFotoList myFotos;
    QSet<QString> myTagged; // paths
    KXFotoList myManualPositive;
    KXFotoSortOption mySortOption = KXFotoSortDateTaken;
    bool myUseVideos = true;
    mutable QHash<QString, Info> myInfos;
};
