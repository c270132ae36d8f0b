#pragma once

// The profile document of the configuration in hand: what a send is compared with after a read
// or a write, and what the visit records keep.

#include "core/Json.h"

namespace kestova {

class ProductController;

// The profile document of the configuration in hand, as one JSON object (description empty).
Json currentDocument(const ProductController &product);

} // namespace kestova
