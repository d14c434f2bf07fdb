#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QTimer>

class KXOverlayWidgetOrderDeadline;

// Brings the server's page of order deadlines (delivery in time for the
// holidays) to the user's notice: entering the editor or the photo prints
// mode lays a small card over the main window whose link opens the page in
// the external browser. The card is offered once, and again once a day of
// running time, and only while the server's address registry knows the
// page. Without the page nothing is built; the offer counts as made until
// the next daily release all the same.
class KXOrderDeadlineController : public QObject, public KXSingleton<KXOrderDeadlineController>
{
    Q_OBJECT
    friend class KXSingleton<KXOrderDeadlineController>;

public:
    // Key of the delivery-deadline page in the server address registry.
    static const QString KEY_XMAS;
    // The daily release: the card may come once more after a day of running time.
    static constexpr int RELEASE_INTERVAL_MS = 24 * 60 * 60 * 1000;

    // A delivery deadline page is known to the server address registry.
    bool checkDeadlines() const;
    void hideOverlay();
    QWidget* mainWindow() const;

    bool eventFilter(QObject* object, QEvent* event) override;

    // What the editor's callers and the tests look at.
    bool isEditorShown() const { return myInEditor; }
    bool overlayShownOnce() const { return myShownOnce; }
    int enterEditorCalls() const { return myEnterEditorCalls; }
    KXOverlayWidgetOrderDeadline* overlay() const { return myOverlay; }
    QTimer* releaseTimer() { return &myReleaseTimer; }

public slots:
    // The editor (or the photo prints mode) became the current mode or was
    // shown again; the card comes with it unless it was offered since the
    // last release. The daily release timer runs on untouched.
    void enterEditor();
    void leaveEditor();
    void showOverlayIfNecessitate();
    void createOverlayWidget();
    // Opens the deadlines page and puts the card away.
    void showDeadlinesInExternalBrowser();

protected slots:
    void allowOverlayOnceMore();

private:
    KXOrderDeadlineController();
    ~KXOrderDeadlineController() override;
    void offerOverlay();

    KXOverlayWidgetOrderDeadline* myOverlay = nullptr;
    bool myShownOnce = false;
    bool myInEditor = false;
    QTimer myReleaseTimer;
    int myEnterEditorCalls = 0;
};
