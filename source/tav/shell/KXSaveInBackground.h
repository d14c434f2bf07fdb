#pragma once

#include "KXSingleton.h"

#include <QMutex>
#include <QObject>
#include <QTimer>

class KXAutosaveSnapshot;

// Autosave: the first change after a save arms a single-shot timer; when it
// fires, the product (editor) or the cart (cart, photo prints) is written
// by a background job. Changes while the timer runs neither postpone nor
// repeat the save.
class KXSaveInBackground : public QObject, public KXSingleton<KXSaveInBackground>
{
    Q_OBJECT
    friend class KXSingleton<KXSaveInBackground>;

public:
    static constexpr int AUTOSAVE_INTERVAL = 15000;
    bool isArmed() const { return myTimer.isActive(); }
    QTimer* timer() { return &myTimer; }
    // A big product's copy is turned into its document in slices first.
    void saveModel();
    // A big product's copy is being turned into its document.
    bool isTakingSnapshot() const { return mySnapshot != nullptr; }
    void saveShoppingCart();

public slots:
    void updateState();
    void onTimeout();

private:
    KXSaveInBackground();

    QTimer myTimer;
    QRecursiveMutex myMutex;
    KXAutosaveSnapshot* mySnapshot = nullptr;
};
