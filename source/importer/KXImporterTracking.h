#pragma once

#include "KXImporterTrackingEnum.h"

#include <QHash>
#include <QVariant>

// The usage-statistics values of an importer run, written as one
// "KP: NF=12,CU=1,..." line when the wizard is accepted. Numbers are
// written with three significant digits (1234 -> 1.23e+03), times in ISO
// form; each key holds its latest value.
class KXImporterTracking
{
public:
    void track(const KXImporterTrackingEnum& key, const QVariant& value) { myValues.insert(key, value); }
    QVariant value(const KXImporterTrackingEnum& key) const { return myValues.value(key); }
    bool contains(const KXImporterTrackingEnum& key) const { return myValues.contains(key); }
    QString logLine() const;
    void writeToLogFile() const;

private:
    QHash<KXImporterTrackingEnum, QVariant> myValues;
};
