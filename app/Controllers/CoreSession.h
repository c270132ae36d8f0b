#pragma once

namespace kestova {

class ChannelsController;
class FileManager;
class InputController;
class MainInfoController;
class ProductController;
class ProfileFiles;
class SectionsController;
class SupportedDevicesController;
class TempController;
class USBAPI;

// What a run's parts work on, as the composition root made it: every controller, the link,
// the profile documents and the profile store. The window hands it to its screen models when
// it builds them; it lives as long as the root, so a copy of it stays good for the run.
struct CoreSession {
    USBAPI *link = nullptr;
    SupportedDevicesController *catalogue = nullptr;
    ProductController *product = nullptr;
    MainInfoController *identity = nullptr;
    SectionsController *sections = nullptr;
    InputController *inputs = nullptr;
    ChannelsController *channels = nullptr;
    TempController *temperature = nullptr;
    ProfileFiles *profiles = nullptr;
    FileManager *profileStore = nullptr;
};

} // namespace kestova
