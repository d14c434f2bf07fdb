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
    void enterEditor() { myEditorShown = true; }
    void leaveEditor() { myEditorShown = false; }
    bool isEditorShown() const { return myEditorShown; }

private:
    KXOrderDeadlineController() = default;
    bool myEditorShown = false;
};
