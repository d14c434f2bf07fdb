#pragma once

#include <QMetaType>

#include <QList>
#include <QString>
#include <QStringList>

// Error types are bits, so a caller asks for several kinds with one mask
// (256 file access, 512 path creation, 4096 renaming, 32768 PDF, 65536 image,
// 0x40000 order server, 2^20 production).
using KXErrorType = qint64;

// One error: its type, its text and how grave it is (9 is the gravest; an
// order-server error of severity 9 sends the user back to the payment).
struct KXError
{
    KXErrorType type = 0;
    QString text;
    int severity = 0;
};

// The errors of one operation in the order they happened; the operation
// returns false and its caller shows or logs the history.
class KXErrorHistory
{
public:
    void append(KXErrorType type, const QString& text, int severity = 0);
    void appendCoundNotCreatePDF(const QString& text);
    void appendCouldNotCreatePath(const QString& path);
    void appendCouldNotRenameFile(const QString& from, const QString& to);

    bool isEmpty() const { return myErrors.isEmpty(); }
    int count() const { return myErrors.size(); }
    bool hasErrorsOfType(KXErrorType mask) const;
    QList<KXError> errorsOfType(KXErrorType mask) const;
    QList<KXError> errors() const { return myErrors; }
    QStringList toStringList(KXErrorType mask = ~KXErrorType(0)) const;
    QString toString() const { return toStringList().join(QLatin1Char('\n')); }

private:
    QList<KXError> myErrors;
};

// Handed between threads as a pointer (production jobs and the order worker).
Q_DECLARE_METATYPE(KXErrorHistory*)
