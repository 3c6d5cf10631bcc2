/*
 * Finds variables by name at run time and gives fields their labels back. The calling thread's
 * bindings are searched before the published records, which form one list for all threads. Lookups
 * upper-case the wanted name only, so prefixes and field names must be declared in upper case.
 */
#include "runtime/record.h"

#include <algorithm>

namespace convenios {
namespace {

// Neither the prefix's characters nor the layout is copied, so both must outlive the list.
struct PublishedRecord {
    std::string_view prefix;
    const Layout* layout;
    void* (*buffer)();
};

std::vector<PublishedRecord>& publishedRecords() {
    static std::vector<PublishedRecord> records;
    return records;
}

thread_local std::vector<const Binding*> bindings;

}  // namespace

const Field* findField(const Layout& layout, std::string_view name) {
    const std::string wanted = upper(clipView(name));
    const auto found = std::ranges::find(layout, wanted, &Field::name);
    return found == layout.end() ? nullptr : &*found;
}

void publishRecord(std::string_view prefix, const Layout& layout, void* (*buffer)()) {
    publishedRecords().push_back({prefix, &layout, buffer});
}

Variable findVariable(std::string_view name) {
    const std::string label = upper(name);
    // Goes backwards so that the newest binding hides an older one of the same name.
    for (auto binding = bindings.rbegin(); binding != bindings.rend(); ++binding)
        if ((*binding)->name_ == label) return (*binding)->variable_;

    const auto colon = label.find(':');
    if (colon == std::string::npos) return {};
    for (const auto& record : publishedRecords()) {
        if (record.prefix != std::string_view(label).substr(0, colon)) continue;
        if (const Field* field = findField(*record.layout, label.substr(colon + 1))) return field->in(record.buffer());
    }
    return {};
}

std::string labelOf(const Variable& variable) {
    for (const auto& record : publishedRecords()) {
        // Addresses are compared within the calling thread's buffer, so a field of another
        // thread's instance gets no label.
        void* const buffer = record.buffer();
        for (const Field& field : *record.layout)
            if (field.in(buffer).address() == variable.address())
                return std::string(record.prefix) + ":" + std::string(field.name);
    }
    return {};
}

Binding::Binding(std::string_view name, Variable variable) : name_(upper(name)), variable_(variable) {
    bindings.push_back(this);
}

// Must run on the thread that made the binding, whose list holds the pointer. Bindings may end in
// any order.
Binding::~Binding() {
    std::erase(bindings, this);
}

}  // namespace convenios
