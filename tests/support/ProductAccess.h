#pragma once

// Lets a test put the "changes not yet sent" mark back without a full read, so that it can
// watch a single edit set it again, or say what the unit was last found holding.

#include "Controllers/ProductController.h"
#include "core/Json.h"

namespace kestova {

struct ProductControllerTestAccess {
    static void clearChanges(ProductController &product) { product.m_configChanged = false; }
    static void setLastRead(ProductController &product, Json document)
    {
        product.m_lastReadDocument = std::make_shared<const Json>(std::move(document));
    }
};

} // namespace kestova
