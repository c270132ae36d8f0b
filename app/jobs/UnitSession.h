#pragma once

// The controllers of one session with a unit, handed to the jobs and the screen models that
// work on them, so that they look nothing up while they run. The composition roots (the
// window's start-up, kestova-cli, the fixtures) build it once every controller is registered.

namespace kestova {
class ChannelsController;
class MainInfoController;
class ProductController;
class SectionsController;
} // namespace kestova

namespace kestova::jobs {

struct UnitSession {
    ProductController &product;
    SectionsController &sections;
    ChannelsController &channels;
    MainInfoController &mainInfo;

    // The controllers as registered now; throws OperationError when the session is not.
    static UnitSession registered();
};

} // namespace kestova::jobs
