#pragma once

#include "KXSingleton.h"

#include <QObject>
#include <QString>

class KXModel;

// The user's save of the product to its own project file, written in the
// background: the GUI thread builds only the document (it reads the
// product), KXProjectFileWriter writes the file. A write that fails is
// reported as a failed save always was, and the product counts as changed
// again.
class KXProjectWriteInBackground : public QObject, public KXSingleton<KXProjectWriteInBackground>
{
    Q_OBJECT
    friend class KXSingleton<KXProjectWriteInBackground>;

public:
    // The product is clean from now on, as after a written save; false
    // when there is nothing to write (no product, no file).
    bool start(KXModel* model);
    // Waits for the writes queued or under way and reports their results
    // now; false when one of them failed. Quitting asks this first.
    bool finish();

private:
    KXProjectWriteInBackground();
    void onWritten(const QString& path, bool ok, const QString& error);
};
