#pragma once

class QWidget;

namespace kestova {

// Texts that follow the window's language without a retranslate function of their own: the
// widget keeps its English source (marked with QT_TRANSLATE_NOOP("Screens", ...) where it is
// set) and shows it translated, again at every language change the widget hears. Labels,
// buttons (their text) and line edits (their placeholder). retranslateTree sets them all at once.
void setTrText(QWidget *widget, const char *source);
void setTrToolTip(QWidget *widget, const char *source);
void retranslateTree(QWidget *root);

} // namespace kestova
