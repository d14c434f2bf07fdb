#pragma once

#include <QStackedWidget>

// The pages of the cloud upload, one at a time, asking for the room of
// the page shown only: in a scroll area a short page then does not scroll
// because another page is long.
class KXUploadOrderToPicVaultsPageStack : public QStackedWidget
{
    Q_OBJECT

public:
    explicit KXUploadOrderToPicVaultsPageStack(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
};
