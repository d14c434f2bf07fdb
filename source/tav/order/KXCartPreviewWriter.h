#pragma once

#include "KXSingleton.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <memory>

class KXModel;

// Writes the PNG previews of the cart's projects without holding up the
// hand-over: a preview is drawn on the GUI thread once the photos of its
// double page have been read in the background, and encoded and written on
// a thread of its own, one file after the other, so that the latest preview
// of a file is the one that stays. Whoever reads or removes a preview asks
// here first, so that no reader sees it half written and no removed file
// comes back.
class KXCartPreviewWriter : public QObject, public KXSingleton<KXCartPreviewWriter>
{
    Q_OBJECT
    friend class KXSingleton<KXCartPreviewWriter>;

public:
    ~KXCartPreviewWriter() override;

    // Draws the start double page of the product into the file, now when its
    // photos have been read, else once they are. A later request for the same
    // file replaces an earlier one not drawn yet.
    void write(const std::shared_ptr<KXModel>& product, const QString& file);
    // Starts reading the photos a preview of the product will need.
    static void startReadingPhotos(const KXModel* product);
    // Finishes what is pending for the file: afterwards it is complete on disk.
    void finish(const QString& file);
    // Finishes every pending preview (before the cart is saved for good).
    void finishAll();
    // Drops what is pending for the file: it is not written any more.
    void cancel(const QString& file);
    // Cancels and removes the file.
    void remove(const QString& file);

signals:
    void previewWritten(const QString& file);

private:
    KXCartPreviewWriter();
    // Draws the pending preview of the file when all its photos are there, or
    // at once whatever it takes when waitForPhotos is set.
    bool draw(const QString& file, bool waitForPhotos);
    void drawReadyOnes();

    QHash<QString, std::weak_ptr<KXModel>> myUndrawn;
    QThreadPool myWriters;
};
