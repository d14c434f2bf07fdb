#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the warnings that reach Qt's message handler while it lives (on
// the thread that logs them; one capture at a time), then puts the handler
// back that was there before.
class KXWarningCapture
{
public:
    KXWarningCapture()
    {
        captured().clear();
        myPrevious = qInstallMessageHandler(&collect);
    }
    ~KXWarningCapture() { qInstallMessageHandler(myPrevious); }
    KXWarningCapture(const KXWarningCapture&) = delete;
    KXWarningCapture& operator=(const KXWarningCapture&) = delete;

    QStringList warnings() const { return captured(); }

private:
    static QStringList& captured()
    {
        static QStringList lines;
        return lines;
    }
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            captured() << message;
    }

    QtMessageHandler myPrevious = nullptr;
};
