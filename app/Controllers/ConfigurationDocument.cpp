#include "Controllers/ConfigurationDocument.h"

#include "Controllers/ProductController.h"

namespace kestova {

Json currentDocument(const ProductController &product)
{
    Json document = Json::object();
    for (const auto &[key, value] : product.encodeDeviceToJson(QString())) {
        try {
            document[key] = parseJson(QByteArray::fromStdString(value));
        } catch (const JsonSyntaxError &) {
            document[key] = nullptr; // never for what the controllers hold; kept visible if it were
        }
    }
    return document;
}

} // namespace kestova
