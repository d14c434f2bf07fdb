#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QVariant>

// The ready-made projects (".vbk" files) of one article: the files of the
// folders "default_vbk/<name>" among the bundled resources and in the
// data folder, each shown with its label in the program's language and
// its preview picture. Labels and previews are read on first request and
// cached by the file's path.
class KXVbkFileListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit KXVbkFileListModel(const QString& name, QObject* parent = nullptr);

    void init();
    QFileInfo vbkFileAtIndex(const QModelIndex& index) const;
    void clearCurrentSelection() const;
    // The label of the first "displaynames" child whose language starts with
    // the locale name; empty when none does.
    QString exctractLabel(const QFileInfo& file) const;
    // The preview "preview.png" of the project's image folder, at most
    // 200 x 200; invalid for a project whose root is no "fotobook".
    QVariant exctractPreview(const QFileInfo& file) const;
    // The folders searched, in order.
    static QStringList folders(const QString& name);

    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The language the labels are chosen for (the program's by default).
    void setLocaleName(const QString& localeName) { myLocaleName = localeName; }

signals:
    void clearSelection() const;

private:
    QList<QFileInfo> myFiles;
    mutable QCache<QString, QVariant> myPreviews;
    mutable QHash<QString, QString> myLabels;
    QString myName;
    QString myLocaleName;
};
