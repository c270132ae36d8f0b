/*
 * Passes show and hide requests straight on, without counting nested calls.
 */
#include "Controllers/CLoader.h"

#include "core/UiServices.h"

namespace kestova {

void CLoader::showLoadingIndicator() { ui::loader().showOverlay(); }
void CLoader::hideLoadingIndicator() { ui::loader().hideOverlay(); }

} // namespace kestova
