/*
 * Adds one spin box to the form of the base dialog; the page count is kept only there, so the
 * getter and the setter work directly on the field.
 */
#include "KXProductPropertiesDialogPictureBox.h"

#include <QFormLayout>
#include <QSpinBox>

KXProductPropertiesDialogPictureBox::KXProductPropertiesDialogPictureBox(const KXArticle& article, int pageCount,
                                                                         const KXModelAddOnStatistic& statistic,
                                                                         QWidget* parent)
    : KXProductPropertiesDialogAbstract(article, statistic, parent,
                                        QStringLiteral("KXProductPropertiesDialogPictureBox"))
{
    myPages = new QSpinBox(this);
    myPages->setObjectName(QStringLiteral("PageCountSpinBox"));
    myPages->setRange(1, 999);
    // Set after the range, because the box cuts values to it: 0 becomes 1 and 1200 becomes 999.
    myPages->setValue(pageCount);
    form()->addRow(tr("Anzahl Bilder:"), myPages);
}

int KXProductPropertiesDialogPictureBox::pageCount() const
{
    return myPages->value();
}

void KXProductPropertiesDialogPictureBox::setPageCount(int pages)
{
    myPages->setValue(pages);
}
