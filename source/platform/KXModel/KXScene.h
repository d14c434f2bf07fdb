#pragma once

#include <QList>
#include <QObject>

class KXPage;

// A double page of a product; it owns its pages.
class KXScene : public QObject
{
    Q_OBJECT

public:
    explicit KXScene(QObject* parent = nullptr) : QObject(parent) {}
    QList<KXPage*> pages() const { return myPages; }
    KXPage* addPage(int pageType);

private:
    QList<KXPage*> myPages;
};
