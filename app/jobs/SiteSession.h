#pragma once

// What the screen models that run the installer's jobs work on: the unit's link and its
// controllers, handed to each model when it is made instead of fetched at each call.

namespace kestova {

class USBAPI;
class ProductController;
class SectionsController;
class ChannelsController;
class MainInfoController;

struct SiteSession {
    ProductController *product = nullptr;
    SectionsController *sections = nullptr;
    ChannelsController *channels = nullptr;
    MainInfoController *mainInfo = nullptr;

    USBAPI &link() const;

    // The controllers the composition root registered (CoreRoot's session step). Throws
    // OperationError when one is missing: a model made before the session would fail later.
    static SiteSession registered();
};

} // namespace kestova
