#pragma once

#include <QList>
#include <QMap>
#include <QString>

// Variant choices of an article ("color=red;size=large"); empty is invalid.
class KXArticleVariants
{
public:
    KXArticleVariants() = default;
    explicit KXArticleVariants(const QString& text);
    bool isValid() const { return !myValues.isEmpty(); }
    void insert(const KXArticleVariants& other);
    void insert(const QString& key, const QString& value) { myValues.insert(key, value); }
    QString value(const QString& key) const { return myValues.value(key); }
    QString toString() const;
    bool operator==(const KXArticleVariants& other) const { return myValues == other.myValues; }
    bool operator!=(const KXArticleVariants& other) const { return myValues != other.myValues; }

private:
    QMap<QString, QString> myValues;
};

// The variants a product offers, the first being its default.
class KXConfiguredArticleVariantList : public QList<KXArticleVariants>
{
public:
    using QList<KXArticleVariants>::QList;
    KXArticleVariants defaultVariants() const { return isEmpty() ? KXArticleVariants() : first(); }
};
