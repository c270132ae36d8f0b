#include "core/Json.h"

namespace kestova {

namespace {

// The offset of the first bracket that opens a level past maxJsonDepth; -1 when there is
// none. Brackets inside strings do not count. A text that is not JSON at all may pass here:
// the parser refuses it after.
qsizetype tooDeepAt(const char *begin, const char *end)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char *p = begin; p != end; ++p) {
        const char c = *p;
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > maxJsonDepth)
                return p - begin;
            break;
        case ']':
        case '}':
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
    return -1;
}

} // namespace

Json parseJson(const char *begin, const char *end)
{
    const qsizetype deep = tooDeepAt(begin, end);
    if (deep >= 0)
        throw JsonSyntaxError(QStringLiteral("nested deeper than %1 levels at byte %2").arg(maxJsonDepth).arg(deep + 1));
    try {
        return Json::parse(begin, end);
    } catch (const Json::parse_error &e) {
        throw JsonSyntaxError(QStringLiteral("invalid at byte %1").arg(qulonglong(e.byte)));
    } catch (const Json::out_of_range &) {
        // The library's own text names its internals; a number like 1e400 is all it means.
        throw JsonSyntaxError(QStringLiteral("a number out of range"));
    } catch (const Json::exception &) {
        throw JsonSyntaxError(QStringLiteral("invalid"));
    }
}

} // namespace kestova
