#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>

// What poppler's tools read from a production PDF.
namespace KXProductionPdfCheck {
// The first page's size in millimetres; empty when the file is no PDF.
inline QSizeF pageSizeInMM(const QString& pdf)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    if (!pdfinfo.waitForFinished(20000))
        return QSizeF();
    const QRegularExpression pageSize(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch match = pageSize.match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    if (!match.hasMatch())
        return QSizeF();
    constexpr double MM_PER_POINT = 25.4 / 72.0;
    return QSizeF(match.captured(1).toDouble() * MM_PER_POINT, match.captured(2).toDouble() * MM_PER_POINT);
}

// The text of the PDF as text, with white space made single blanks.
inline QString text(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}
}
