#pragma once

#include <QObject>

class KXAutoBookScreenImages;
class QModelIndex;

// Lets the user put a photo of the photo screen into the book by hand (a
// double click adds it to the manual list, another takes it off), and
// the delete key remove the selected photos.
class KXAutoBookScreenImagesController : public QObject
{
    Q_OBJECT

public:
    explicit KXAutoBookScreenImagesController(KXAutoBookScreenImages* screen);
    KXAutoBookScreenImages* screen() const { return myScreen; }
    // Puts the photo of the row on the manual list or takes it off.
    void toggleManualFoto(int row);

private:
    KXAutoBookScreenImages* myScreen;
};
