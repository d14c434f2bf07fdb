#pragma once

#include "KXProductPropertiesDialogAbstract.h"

class QSpinBox;

// Properties of a picture box: article, number of prints (pages) and variant.
class KXProductPropertiesDialogPictureBox : public KXProductPropertiesDialogAbstract
{
    Q_OBJECT

public:
    KXProductPropertiesDialogPictureBox(const KXArticle& article, int pageCount, const KXModelAddOnStatistic& statistic,
                                        QWidget* parent);

    int pageCount() const;
    void setPageCount(int pages);

private:
    QSpinBox* myPages = nullptr;
};
