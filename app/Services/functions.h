#pragma once

#include <QString>

namespace kestova {

// Static helpers shared by controllers and screens.
class Utils {
public:
    // A transient notice through the front end's notice sink; returns at once.
    static void showSnackbar(const QString &title, const QString &message);
};

} // namespace kestova
