// A front end without widgets, for what a scenario cannot bring about: a shell that fails, a click in mid-process.
#pragma once

#include <algorithm>
#include <utility>

#include "print/device.h"
#include "runtime/files.h"
#include "ui/frontend.h"

namespace convenios::test {

/// Presses the default button of a window that has one, and closes any other.
struct RecordingFrontend : ui::Frontend {
    RecordingFrontend() { ui::setFrontend(this); }
    ~RecordingFrontend() override { ui::setFrontend(nullptr); }

    void show(const ui::WindowState& window) override { shown = window; }
    ui::Event wait(int) override {
        seen.push_back(shown.root.text);
        std::vector<ui::Control*> controls;
        ui::flatten(shown.root, controls);
        const auto button = std::ranges::find(controls, ui::Control::Role::Default, &ui::Control::role);
        return button == controls.end()
                   ? ui::Event{}
                   : ui::Event{ui::Event::Kind::Pressed, static_cast<int>(button - controls.begin())};
    }
    int openFile(const std::string& path) override {
        seen.push_back(readFile(path));
        return shellResult;
    }
    ui::Answer ask(const ui::Message& message) override {
        seen.push_back(message.text);
        return ui::Answer::OK;
    }
    std::optional<ui::Event> poll(int) override { return std::exchange(whileBusy, std::nullopt); }
    void close(int) override {}
    void discardInput(int) override {}
    void stop(const std::string&) override {}
    void setClipboard(const std::string&) override {}
    void setWaitCursor(bool) override {}

    ui::WindowState shown;
    int shellResult = 33;
    /// What the user does to a progress window.
    std::optional<ui::Event> whileBusy;
    /// The titles of the windows that waited, the messages and the opened files.
    std::vector<std::string> seen;
};

struct NoPrinter : print::Device {
    NoPrinter() { print::setDevice(this); }
    ~NoPrinter() override { print::setDevice(nullptr); }

    print::Bitmap loadImage(const std::filesystem::path&, int, int) override { return {}; }
    void writePdf(const print::PageFiles&, const std::filesystem::path&, const std::string&) override {}
    std::vector<std::string> printers() override { return {}; }
    void print(const print::PageFiles&, const std::string&, int, const std::string&) override {}
};

}  // namespace convenios::test
