#pragma once

#include "core/JsonFwd.h"

#include <QCoroTask>
#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace kestova {

class ProductController;

// The configuration in hand as a profile document, and a document (from the profiles folder,
// a model's default profile or the command line) applied to it. Applying changes only what
// is in hand: nothing is sent to the unit.
class ProfileFiles {
public:
    explicit ProfileFiles(ProductController &product);
    ~ProfileFiles();
    ProfileFiles(const ProfileFiles &) = delete;
    ProfileFiles &operator=(const ProfileFiles &) = delete;

    // The document's members, each as compact JSON text, in the document's order.
    static std::vector<std::pair<std::string, std::string>> members(const QString &description);
    // The document's text.
    QCoro::Task<QString> documentText(QString description) const;

    // False (with the notice "Error") for a document that does not fit; the configuration is
    // then as the failure left it, and not marked applied.
    QCoro::Task<bool> apply(Json document);
    // A file of the profiles folder by its name; false when it cannot be read or decoded.
    QCoro::Task<bool> applyFile(QString name);
    // A profile among the assets (a model's default profile).
    QCoro::Task<bool> applyAsset(QString assetPath);
    // Completes once the channel plan that the last applied document started loading is in
    // place (at once when none is pending): the apply itself does not wait for it.
    QCoro::Task<> planLoaded();

private:
    ProductController &m_product;
    QCoro::Task<> m_plan; // the plan load started by the last apply
};

} // namespace kestova
