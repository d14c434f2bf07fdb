#pragma once

#include <QWidget>

class QCheckBox;

// The help lines of the canvas: the golden section, kept in the editor
// settings.
class KXHelpLinesConfigurator : public QWidget
{
    Q_OBJECT

public:
    explicit KXHelpLinesConfigurator(QWidget* parent = nullptr);

private:
    QCheckBox* myGoldenSection;
};
