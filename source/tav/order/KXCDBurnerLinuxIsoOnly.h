#pragma once

#include "KXCDBurner.h"

#include <QObject>

// Writes ISO images with "genisoimage" or, failing that, "mkisofs". Joins
// the burner list only when one of the tools is installed.
class KXCDBurnerLinuxIsoOnly : public QObject, public KXCDBurner
{
    Q_OBJECT

public:
    explicit KXCDBurnerLinuxIsoOnly(bool registerWhenFound);
    ~KXCDBurnerLinuxIsoOnly() override;
    QString name() const override { return QStringLiteral("ISO"); }
    // The tool's path; empty when neither tool was found.
    QString tool() const { return myTool; }

    // Runs "which" with each candidate in turn; the first found wins.
    static QString findTool(const QStringList& candidates);

private:
    QString myTool;
};
