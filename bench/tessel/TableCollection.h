#pragma once

#include "SyntheticCollection.h"

#include "tessel.h"

#include <vector>

// A synthetic collection built into media items through the function
// table, as a caller would; the items are released with the object.
class TableCollection {
public:
    explicit TableCollection(const std::vector<SyntheticPhoto>& photos);
    ~TableCollection();
    TableCollection(const TableCollection&) = delete;
    TableCollection& operator=(const TableCollection&) = delete;

    const std::vector<tessel_handle>& items() const { return items_; }

    static tessel_handle build(const libtessel_table& table, const SyntheticPhoto& photo);

private:
    std::vector<tessel_handle> items_;
};
