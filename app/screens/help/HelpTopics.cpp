#include "screens/help/HelpTopics.h"

#include <QWidget>

namespace kestova {

QString helpPageFor(const QWidget *focus)
{
    // Innermost first: a dialog over a tab, a section inside the configuration tab.
    static const std::pair<const char *, const char *> pages[] = {
        {"kestova::LevelTrimDialog", "levelling"},
        {"kestova::InstallationCheckDialog", "levelling"},
        {"kestova::ChannelScanDialog", "channels"},
        {"kestova::ChannelSelectionDialog", "channels"},
        {"kestova::ReportDialog", "report"},
        {"kestova::ReportSavedDialog", "report"},
        {"kestova::ProfileManagerDialog", "profiles"},
        {"kestova::ProfileTableView", "profiles"},
        {"kestova::QuestionDialog", "troubleshooting"},
        {"kestova::CountryPicker", "channels"},
        {"kestova::MenuView", "index"},
        {"kestova::SectionView", "levels"},
        {"kestova::InputView", "channels"},
        {"kestova::ConfigTab", "channels"},
        {"kestova::Adjustment", "adjust"},
        {"kestova::DeviceSelectView", "connecting"},
        {"kestova::HomePage", "reading"},
    };
    for (const QWidget *w = focus; w; w = w->parentWidget())
        for (const auto &[type, page] : pages)
            if (w->inherits(type))
                return QString::fromLatin1(page);
    return QStringLiteral("index");
}

} // namespace kestova
