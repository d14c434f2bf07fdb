/*
 * Lets the user set a memory bound in whole megabytes, while the functions given to setStore read
 * and write it in kilobytes. setStore has to come before readFromConfig; without it the field
 * keeps its minimum and writeToConfig does nothing.
 */
#include "KXPreferencesThumbnail.h"

#include <QFormLayout>
#include <QSpinBox>

namespace {
const int THUMBNAIL_KILOBYTES_PER_MEGABYTE = 1024;
const int THUMBNAIL_MINIMUM_MEGABYTES = 64;
const int THUMBNAIL_MAXIMUM_MEGABYTES = 8192;
}

KXPreferencesThumbnail::KXPreferencesThumbnail(QWidget* parent)
    : KXPreferencesBox(parent, tr("Vorschaubilder")), myMegabytes(new QSpinBox(this))
{
    setObjectName(QStringLiteral("KXPreferencesThumbnail"));
    myMegabytes->setObjectName(QStringLiteral("photoCacheSpinBox"));
    myMegabytes->setRange(THUMBNAIL_MINIMUM_MEGABYTES, THUMBNAIL_MAXIMUM_MEGABYTES);
    myMegabytes->setSingleStep(THUMBNAIL_MINIMUM_MEGABYTES);
    myMegabytes->setSuffix(QStringLiteral(" MB"));
    auto* layout = new QFormLayout(this);
    layout->addRow(tr("Arbeitsspeicher für Fotos und Vorschaubilder:", "LABEL"), myMegabytes);
}

void KXPreferencesThumbnail::setStore(const std::function<int()>& readKilobytes,
                                      const std::function<void(int)>& writeKilobytes)
{
    myRead = readKilobytes;
    myWrite = writeKilobytes;
}

void KXPreferencesThumbnail::readFromConfig()
{
    // The division drops the rest, and the spin box clamps to its range: 100000 KB shows as 97 MB,
    // 32768 KB as 64 MB.
    if (myRead)
        myMegabytes->setValue(myRead() / THUMBNAIL_KILOBYTES_PER_MEGABYTE);
}

// An unchanged bound is not stored again: a bound between two megabytes
// stays as it was.
void KXPreferencesThumbnail::writeToConfig()
{
    // With 100000 KB stored and 97 shown, nothing is written; raising the field to 98 stores
    // 100352.
    if (!myWrite || (myRead && myRead() / THUMBNAIL_KILOBYTES_PER_MEGABYTE == myMegabytes->value()))
        return;
    myWrite(myMegabytes->value() * THUMBNAIL_KILOBYTES_PER_MEGABYTE);
}
