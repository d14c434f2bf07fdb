#pragma once

#include <QComboBox>
#include <QVariant>

// A combo box that tells, with each choice the user makes, the chosen
// entry's text and data in one signal, so a receiver needs no access to
// the box.
class KXComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit KXComboBox(QWidget* parent = nullptr);

signals:
    void activated(const QString& text, const QVariant& data);
};
