#pragma once

#include <QDir>
#include <QWidget>

class QLineEdit;

// The target folder: a path field the user may type into and a button
// that asks for a folder. A typed path counts only once it is checked.
class KXImporterTargetChooser : public QWidget
{
    Q_OBJECT

public:
    explicit KXImporterTargetChooser(QWidget* parent = nullptr);

    QDir directory() const { return myDirectory; }
    void setDirectory(const QDir& directory);
    // Takes over a typed path when it is absolute and the folder exists or
    // can be made; false (and the field marked) otherwise.
    bool checkManuallyEditedPath();
    QLineEdit* pathEdit() const { return myEdit; }

signals:
    void directoryChanged(const QDir& directory);

private:
    void chooseDirectory();

    QLineEdit* myEdit;
    QDir myDirectory;
};
