#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class KXDeferredTrackTexts;
class KXModel;
class KXProjectDocumentBuilder;

// The autosave's copy of a big product, turned into its document in slices
// between the window's events (KXProjectDocumentBuilder), a few
// milliseconds each: at once it held the window over a tenth of a second
// for a book of 20,000 photos. A change of the product meanwhile starts the
// document anew, so the copy holds one state of it; after a few fresh starts
// the document is built at once. Once built, the copy's job is scheduled.
class KXAutosaveSnapshot : public QObject
{
    Q_OBJECT

public:
    static constexpr int SLICE_MS = 8;
    static constexpr int FRESH_STARTS = 3;

    explicit KXAutosaveSnapshot(KXModel* model, QObject* parent = nullptr);
    ~KXAutosaveSnapshot() override;

signals:
    // The copy's job is scheduled, or the product is gone.
    void finished();

private:
    void startAnew();
    void buildSlice();
    void schedule();

    QPointer<KXModel> myModel;
    std::unique_ptr<KXProjectDocumentBuilder> myBuilder;
    std::shared_ptr<KXDeferredTrackTexts> myDeferredTracks;
    QTimer mySlices;
    bool myChanged = false;
    int myStarts = 0;
};
