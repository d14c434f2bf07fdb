#pragma once

#include <QObject>

class KXScene;
class QWidget;

// Prints a double page as a proof, after the print dialog.
class KXPreviewPrinter : public QObject
{
    Q_OBJECT

public:
    explicit KXPreviewPrinter(QWidget* parent = nullptr);
    bool print(KXScene* scene);

private:
    QWidget* myParent;
};
