#pragma once

#include <QObject>

class KXAutoBookScreenImages;

// Keeps the photo screen's counts in step with what it shows.
class KXAutoBookScreenImagesController : public QObject
{
    Q_OBJECT

public:
    explicit KXAutoBookScreenImagesController(KXAutoBookScreenImages* screen);
    KXAutoBookScreenImages* screen() const { return myScreen; }

private:
    KXAutoBookScreenImages* myScreen;
};
