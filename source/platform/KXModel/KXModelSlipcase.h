#pragma once

#include "KXModel.h"

// A slipcase made for one photo book: it always belongs to a bundle, is
// ordered only with its book and fits a book of one page count.
class KXModelSlipcase : public KXModel
{
    Q_OBJECT

public:
    explicit KXModelSlipcase(QObject* parent = nullptr) : KXModel(parent) {}

    bool belongsToBundle() const override { return true; }
    bool bundledProjectRequired() const override { return true; }
    // All pages of the book it fits (KXModel::pageCount of the book).
    int pageCountOfBundledBook() const { return myPageCountOfBundledBook; }
    void setPageCountOfBundledBook(int pages) { myPageCountOfBundledBook = pages; }
    // The photo of the book's cover that the slipcase shows; empty without.
    QString bookCoverImage() const { return myBookCoverImage; }
    void setBookCoverImage(const QString& image) { myBookCoverImage = image; }
    // Takes over the book's cover: its first photo (or photo background)
    // becomes the slipcase's picture; a book without one leaves it empty.
    void copyMVDCover(const KXModel* book);
    // Linking the book takes over its page count.
    void setBundledProjectIdentifier(const KXProjectIdentifier& id, const KXModel* partner) override;

private:
    int myPageCountOfBundledBook = 0;
    QString myBookCoverImage;
};
