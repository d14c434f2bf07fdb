#pragma once

#include <QLabel>

// A one-line label that shows as much of its full text as fits, ending in
// "…" when the text is longer than the label is wide. The full text stays
// available as the tooltip.
class KXElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit KXElidedLabel(QWidget* parent = nullptr);
    QString fullText() const { return myFullText; }
    void setFullText(const QString& text);
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString myFullText;
};
