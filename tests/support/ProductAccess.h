#pragma once

// Lets a test put the "changes not yet sent" mark back without a full read, so that it can
// watch a single edit set it again.

#include "Controllers/ProductController.h"

namespace kestova {

struct ProductControllerTestAccess {
    static void clearChanges(ProductController &product) { product.m_configChanged = false; }
};

} // namespace kestova
