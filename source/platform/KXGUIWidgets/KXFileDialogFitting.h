#pragma once

#include <QObject>

class QFileDialog;

// Qt's own file dialog (where the desktop offers none) opens with fixed
// columns: a folder's type reads "Ver…nis" and its date is cut at the
// edge, and its places on the left are cut too. Installed on the
// application, every file dialog that shows gives its places the width of
// the longest (up to a third of the dialog), its size, type and date
// columns the width of their contents and the name the rest, and widens
// itself (within the screen) where the name would keep too little.
class KXFileDialogFitting : public QObject
{
    Q_OBJECT

public:
    // Once per application object; it owns the fitting.
    static void install();
    static void fit(QFileDialog* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
