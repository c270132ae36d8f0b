#include "Controllers/ConfigurationDocument.h"

#include "Controllers/ProfileFiles.h"

namespace kestova {

Json currentDocument(const ProductController &)
{
    Json document = Json::object();
    for (const auto &[key, value] : ProfileFiles::members(QString())) {
        try {
            document[key] = parseJson(QByteArray::fromStdString(value));
        } catch (const JsonSyntaxError &) {
            document[key] = nullptr; // never for what the controllers hold; kept visible if it were
        }
    }
    return document;
}

} // namespace kestova
