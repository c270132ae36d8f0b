// The supported models' features as assets/supportedDevices.json gives them, for translation:
// the model chooser shows them in the window's language. A feature the catalogue gains must
// be added here (the pseudo-language test of the screens fails until it is).
#include <QtGlobal>

namespace kestova {

[[maybe_unused]] constexpr const char *catalogueFeatures[] = {
    QT_TRANSLATE_NOOP("Screens", "16 programmable channel filters"),
    QT_TRANSLATE_NOOP("Screens", "2 inputs: UHF and VHF band III"),
    QT_TRANSLATE_NOOP("Screens", "Switchable DC on UHF input for masthead amplifier"),
    QT_TRANSLATE_NOOP("Screens", "Broadband gain section with 1 input"),
    QT_TRANSLATE_NOOP("Screens", "Output level up to 120 dBµV"),
    QT_TRANSLATE_NOOP("Screens", "Adjustable slope equalizer"),
    QT_TRANSLATE_NOOP("Screens", "LTE filter"),
    QT_TRANSLATE_NOOP("Screens", "Configuration over USB"),
    QT_TRANSLATE_NOOP("Screens", "8 programmable channel filters"),
    QT_TRANSLATE_NOOP("Screens", "1 UHF input"),
    QT_TRANSLATE_NOOP("Screens", "Switchable DC for masthead amplifier"),
    QT_TRANSLATE_NOOP("Screens", "Output level up to 110 dBµV"),
    QT_TRANSLATE_NOOP("Screens", "48 programmable channel filters (32 + 16)"),
    QT_TRANSLATE_NOOP("Screens", "6 channel-filter inputs (4 + 2)"),
    QT_TRANSLATE_NOOP("Screens", "Switchable DC for masthead amplifiers"),
};

} // namespace kestova
