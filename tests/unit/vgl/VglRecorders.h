// VglRecorders.h - test doubles for the event hub: a handler and a hub that write what happens to a log.
//
// RecordingHandler logs every call as "name:Operation(args)" and returns what the test asks for; a test may
// hang an action on an operation (to add or remove handlers from inside a dispatch, say). RecordingNotifier
// counts the idle notifications, as a toolkit hub would to switch its idle action on and off.
#pragma once

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "vgl/VglNotifier.h"
#include "vgl/handlers/VglHandler.h"

using EventLog = std::vector<std::string>;

class RecordingHandler : public VglHandler {
public:
    RecordingHandler(EventLog* log, std::string name, bool suspendsIdle = false)
        : VglHandler(suspendsIdle), log_(log), name_(std::move(name)) {}

    const char* GetClassName() override { return name_.c_str(); }
    void OnActivate() override { note("OnActivate", ""); }
    void OnDeactivate() override { note("OnDeactivate", ""); }
    int OnKey(int key, int pressed, float x, float y) override {
        return note("OnKey", args(key, pressed, x, y));
    }
    int OnMouseButton(int button, int pressed, float x, float y) override {
        return note("OnMouseButton", args(button, pressed, x, y));
    }
    int OnMouseMotion(int button, float x, float y) override {
        return note("OnMouseMotion", args(button, x, y));
    }
    int OnEnterLeave(int entered) override { return note("OnEnterLeave", args(entered)); }
    int OnWheel(float delta, float x, float y) override { return note("OnWheel", args(delta, x, y)); }
    int OnPreRedraw() override { return note("OnPreRedraw", ""); }
    int OnRedraw() override { return note("OnRedraw", ""); }
    int OnPostRedraw() override { return note("OnPostRedraw", ""); }

    // What an operation returns (1 unless set) and what it does first.
    std::map<std::string, int> results;
    std::map<std::string, std::function<void()>> actions;

    template <class... T>
    static std::string args(T... values) {
        std::ostringstream out;
        const char* separator = "";
        ((out << separator << values, separator = ","), ...);
        return out.str();
    }

private:
    int note(const std::string& operation, const std::string& arguments) {
        log_->push_back(name_ + ":" + operation + "(" + arguments + ")");
        auto action = actions.find(operation);
        if (action != actions.end()) action->second();
        auto result = results.find(operation);
        return result == results.end() ? 1 : result->second;
    }

    EventLog* log_;
    std::string name_;
};

class RecordingNotifier : public VglNotifier {
public:
    explicit RecordingNotifier(void* element = nullptr) : VglNotifier(element) {}
    ~RecordingNotifier() override { Shutdown(); }
    void IdleTaskAdded() override { ++added; }
    void IdleTaskRemoved() override { ++removed; }
    int live() const { return added - removed; }

    int added = 0;
    int removed = 0;
};
