#include "core/Manual.h"

#include "core/Assets.h"
#include "core/OperationError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kestova::manual {
namespace {

QString &override_()
{
    static QString dir;
    return dir;
}

bool holdsManual(const QString &dir) { return QFileInfo(dir + QStringLiteral("/en/index.md")).isFile(); }

QString defaultRoot()
{
    QStringList candidates;
    if (QCoreApplication::instance()) {
        const QString exeDir = QCoreApplication::applicationDirPath();
        candidates << exeDir + QStringLiteral("/data/manual") << exeDir + QStringLiteral("/../share/doc/kestova/manual");
    }
    candidates << QStringLiteral(KESTOVA_SOURCE_MANUAL);
    for (const QString &c : candidates)
        if (holdsManual(c))
            return QDir::cleanPath(c);
    return {};
}

QString pageName(QString page)
{
    if (page.endsWith(QStringLiteral(".md")))
        page.chop(3);
    return page;
}

// Inline marks: links as their text, code and emphasis without their marks, escapes undone.
QString plainInline(QString line)
{
    static const QRegularExpression image(QStringLiteral(R"(!\[[^\]]*\]\([^)]*\))"));
    static const QRegularExpression link(QStringLiteral(R"(\[([^\]]*)\]\([^)]*\))"));
    static const QRegularExpression code(QStringLiteral("`([^`]*)`"));
    static const QRegularExpression strong(QStringLiteral(R"(\*\*(.+?)\*\*)"));
    static const QRegularExpression emphasis(QStringLiteral(R"((^|[^\w*])\*([^*\s][^*]*?)\*(?!\w))"));
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"));
    static const QRegularExpression escape(QStringLiteral(R"(\\([\\`*_{}\[\]()#+\-.!|<>]))"));
    line.remove(comment);
    line.remove(image);
    line.replace(link, QStringLiteral("\\1"));
    // Code spans keep their content as written: escapes and marks inside are text.
    QStringList spans;
    QString out;
    qsizetype from = 0;
    for (auto it = code.globalMatch(line); it.hasNext();) {
        const auto m = it.next();
        out += line.mid(from, m.capturedStart() - from);
        out += QStringLiteral("\x01%1\x01").arg(spans.size());
        spans << m.captured(1);
        from = m.capturedEnd();
    }
    out += line.mid(from);
    out.replace(strong, QStringLiteral("\\1"));
    out.replace(emphasis, QStringLiteral("\\1\\2"));
    out.replace(escape, QStringLiteral("\\1"));
    for (qsizetype i = 0; i < spans.size(); ++i)
        out.replace(QStringLiteral("\x01%1\x01").arg(i), spans.at(i));
    return out;
}

// A table row's cells; "\|" is a bar inside a cell.
QStringList tableCells(const QString &row)
{
    QString body = row.trimmed();
    if (body.startsWith(QLatin1Char('|')))
        body.remove(0, 1);
    if (body.endsWith(QLatin1Char('|')) && !body.endsWith(QStringLiteral("\\|")))
        body.chop(1);
    QStringList cells;
    QString cell;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body.at(i) == QLatin1Char('\\') && i + 1 < body.size() && body.at(i + 1) == QLatin1Char('|')) {
            cell += QStringLiteral("\\|");
            ++i;
        } else if (body.at(i) == QLatin1Char('|')) {
            cells << cell.trimmed();
            cell.clear();
        } else {
            cell += body.at(i);
        }
    }
    cells << cell.trimmed();
    return cells;
}

QString cellText(const QString &cell, const QString &indent)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\s*<br\\s*/?>\\s*"), QRegularExpression::CaseInsensitiveOption);
    return plainInline(cell).replace(lineBreak, QLatin1Char('\n') + indent);
}

} // namespace

QString root()
{
    if (!override_().isEmpty())
        return override_();
    static const QString r = defaultRoot();
    return r;
}

void setRoot(const QString &dir) { override_() = dir; }

QStringList pages()
{
    QStringList names{QStringLiteral("index")};
    const QString dir = root();
    if (dir.isEmpty())
        return {};
    QString contents;
    try {
        contents = QString::fromUtf8(assets::readFile(dir + QStringLiteral("/en/index.md")));
    } catch (const OperationError &) {
        return {};
    }
    static const QRegularExpression link(QStringLiteral(R"(\]\(([a-z0-9-]+)\.md[)#])"));
    for (auto it = link.globalMatch(contents); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!names.contains(name) && QFileInfo(dir + QStringLiteral("/en/") + name + QStringLiteral(".md")).isFile())
            names << name;
    }
    // A page the contents do not list yet is still one of the manual's.
    QStringList rest = QDir(dir + QStringLiteral("/en")).entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    for (const QString &file : rest)
        if (!names.contains(pageName(file)))
            names << pageName(file);
    return names;
}

QString pagePath(const QString &language, const QString &page)
{
    // Only the manual's own pages: a name from outside never becomes a path of its own.
    const QString name = pageName(page);
    if (!pages().contains(name))
        return {};
    static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}$"));
    const QString file = QLatin1Char('/') + name + QStringLiteral(".md");
    if (code.match(language).hasMatch() && QFileInfo(root() + QLatin1Char('/') + language + file).isFile())
        return root() + QLatin1Char('/') + language + file;
    return root() + QStringLiteral("/en") + file;
}

QString pageText(const QString &path)
{
    QString text = QString::fromUtf8(assets::readFile(path));
    static const QRegularExpression source(QStringLiteral(R"(\A\s*<!--\s*source:[^>]*-->[ \t]*\r?\n?)"));
    text.remove(source);
    return text;
}

QString title(const QString &markdown)
{
    static const QRegularExpression heading(QStringLiteral(R"(^#{1,6}\s+(.*?)\s*#*\s*$)"), QRegularExpression::MultilineOption);
    const auto m = heading.match(markdown);
    return m.hasMatch() ? plainInline(m.captured(1)) : QString();
}

QString headingAnchor(const QString &heading)
{
    QString anchor;
    for (const QChar c : plainInline(heading).toLower()) {
        if (c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('-') || c == QLatin1Char('_'))
            anchor += c;
        else if (c == QLatin1Char(' '))
            anchor += QLatin1Char('-');
    }
    return anchor;
}

QString plainText(const QString &markdown)
{
    static const QRegularExpression heading(QStringLiteral(R"(^(#{1,6})\s+(.*?)\s*#*\s*$)"));
    static const QRegularExpression divider(QStringLiteral(R"(^\s*\|?\s*:?-{3,}:?\s*(\|\s*:?-{3,}:?\s*)*\|?\s*$)"));
    static const QRegularExpression fence(QStringLiteral("^\\s*(```|~~~)"));
    static const QRegularExpression pictureOnly(QStringLiteral(R"(^\s*(!\[[^\]]*\]\([^)]*\)\s*)+$)"));
    static const QRegularExpression htmlComment(QStringLiteral("^\\s*<!--.*-->\\s*$"));
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    QStringList out;
    QStringList tableHeader;
    bool inCode = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (fence.match(line).hasMatch()) {
            inCode = !inCode;
            continue;
        }
        if (inCode) {
            out << QStringLiteral("    ") + line;
            continue;
        }
        if (pictureOnly.match(line).hasMatch() || htmlComment.match(line).hasMatch())
            continue;
        if (const auto m = heading.match(line); m.hasMatch()) {
            const QString text = plainInline(m.captured(2));
            if (!out.isEmpty() && !out.last().isEmpty())
                out << QString();
            out << text;
            if (m.captured(1).size() <= 2)
                out << QString(text.size(), m.captured(1).size() == 1 ? QLatin1Char('=') : QLatin1Char('-'));
            continue;
        }
        if (line.trimmed().startsWith(QLatin1Char('|'))) {
            const QStringList cells = tableCells(line);
            const bool headerRow = i + 1 < lines.size() && divider.match(lines.at(i + 1)).hasMatch();
            if (divider.match(line).hasMatch())
                continue;
            if (headerRow) {
                tableHeader.clear();
                for (const QString &c : cells)
                    tableHeader << plainInline(c);
                continue;
            }
            // A row as a block: its first cell, the others under it named by their column.
            out << cellText(cells.value(0), QString());
            for (qsizetype c = 1; c < cells.size(); ++c) {
                if (cells.at(c).isEmpty())
                    continue;
                const QString name = tableHeader.value(c);
                const QString indent = QStringLiteral("    ");
                out << indent + (name.isEmpty() ? QString() : name + QStringLiteral(": ")) + cellText(cells.at(c), indent);
            }
            continue;
        }
        tableHeader.clear();
        out << plainInline(line);
    }
    while (!out.isEmpty() && out.first().trimmed().isEmpty())
        out.removeFirst();
    while (!out.isEmpty() && out.last().trimmed().isEmpty())
        out.removeLast();
    // Pictures left out leave runs of blank lines behind.
    QStringList squeezed;
    for (const QString &l : out)
        if (!(l.trimmed().isEmpty() && !squeezed.isEmpty() && squeezed.last().trimmed().isEmpty()))
            squeezed << (l.trimmed().isEmpty() ? QString() : l);
    return squeezed.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace kestova::manual
