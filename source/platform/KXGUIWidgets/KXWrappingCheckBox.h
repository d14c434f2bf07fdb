#pragma once

#include "KXButtonLabelLines.h"

#include <QCheckBox>

// A check box whose label goes on in further lines where the button is
// narrower than the label: it asks for the one-line width and needs no
// more than its widest word.
class KXWrappingCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit KXWrappingCheckBox(const QString& label, QWidget* parent = nullptr);

    // The label as given, on one line; text() is the label as shown.
    QString label() const { return myLines.label(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void breakLabel();

    KXButtonLabelLines myLines;
};
