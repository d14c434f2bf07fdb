#pragma once

#include "KXSingleton.h"

#include <QObject>

// Tells the user in the editor of delivery deadlines (for example before
// Christmas).
class KXOrderDeadlineController : public QObject, public KXSingleton<KXOrderDeadlineController>
{
    Q_OBJECT
    friend class KXSingleton<KXOrderDeadlineController>;

public:
    // Key of the delivery-deadline page in the server address registry.
    static const QString KEY_XMAS;

    // A delivery deadline page is known to the server address registry.
    bool checkDeadlines() const;
    // The editor is shown (also after the book assistant). The overlay of a
    // due deadline comes with it once it exists; each call is counted.
    void enterEditor()
    {
        myEditorShown = true;
        ++myEnterEditorCalls;
    }
    int enterEditorCalls() const { return myEnterEditorCalls; }
    void leaveEditor() { myEditorShown = false; }
    bool isEditorShown() const { return myEditorShown; }

private:
    KXOrderDeadlineController() = default;
    bool myEditorShown = false;
    int myEnterEditorCalls = 0;
};
