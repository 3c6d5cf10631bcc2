// The suite-wide objects that a host hands to each library: errors, settings, translations and fuzzy matching.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace convenios {

/// The last error that was reported on a thread.
struct ErrorStatusClass {
    std::string lastError;
};

/// Tells the user of an error that a procedure does not word itself.
class ErrorClass {
public:
    using Presenter = std::function<void(const std::string& caption, const std::string& text)>;

    explicit ErrorClass(Presenter presenter) : presenter_(std::move(presenter)) {}

    /// `status` gives the calling thread's error status.
    void Init(ErrorStatusClass& (*status)()) { status_ = status; }
    void SetProcedureName(std::string_view name = {}) { procedure_ = name; }
    const std::string& procedureName() const { return procedure_; }
    void report(const std::string& text) const;

private:
    Presenter presenter_;
    ErrorStatusClass& (*status_)() = nullptr;
    std::string procedure_;
};

/// Preferences in a file of "name=value" lines in the user's data folder. Losing them is harmless, so a file that
/// cannot be read or written is passed over.
class INIClass {
public:
    void Init(std::string_view fileName);
    /// Saves what has changed.
    void Kill();

    std::string fetch(const std::string& name, std::string_view otherwise) const;
    void update(const std::string& name, std::string_view value);

private:
    std::string fileName_;
    std::map<std::string, std::string> values_;
    bool changed_ = false;
};

/// Replaces whole texts of a window before it is shown.
class TranslatorClass {
public:
    void add(std::string text, std::string translation) { translations_[std::move(text)] = std::move(translation); }
    const std::string& translate(const std::string& text) const;

private:
    std::map<std::string, std::string> translations_;
};

/// The suite's options for inexact searches. No list of this module searches that way.
struct FuzzyClass {
    std::map<int, int> options;
};

}  // namespace convenios
