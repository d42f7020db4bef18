#pragma once
// What a UI element calls when something happens to it (a click, a new slider value): first the
// calls wired in scene data, then the listeners code added. Listeners may add and remove
// listeners, themselves included, while the event runs: one removed is not called any more, one
// added first runs at the next event.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/io/component_methods.h"

namespace engine {

struct ListenerHandle {
    uint64_t id = 0;
    friend bool operator==(ListenerHandle, ListenerHandle) = default;
};

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    std::vector<MethodCall> calls;  // wired in scene data; removing listeners leaves them

    ListenerHandle addListener(Listener listener) {
        listeners_.push_back(std::make_shared<Entry>(Entry{nextId_, std::move(listener)}));
        return {nextId_++};
    }
    void removeListener(ListenerHandle handle) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& e) { return e->id == handle.id; });
        if (it == listeners_.end()) return;
        (*it)->removed = true;
        listeners_.erase(it);
    }
    // Every listener added by code; the calls of the scene stay.
    void removeAllListeners() {
        for (auto& e : listeners_) e->removed = true;
        listeners_.clear();
    }
    size_t listenerCount() const { return listeners_.size(); }

    void invoke(Args... args) const {
        for (size_t i = 0; i < calls.size(); ++i) calls[i].invoke();
        // The snapshot keeps a listener alive while it runs, even when it removes itself.
        const std::vector<std::shared_ptr<Entry>> snapshot = listeners_;
        for (const auto& e : snapshot)
            if (!e->removed) e->listener(args...);
    }

private:
    struct Entry {
        uint64_t id;
        Listener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> listeners_;
    uint64_t nextId_ = 1;
};

// Scene data lists an event's calls; a copied object gets the calls, not code's listeners.
template <class... Args>
struct FieldTraits<UiEvent<Args...>> {
    static constexpr const char* typeName = "calls";
    static FieldError read(const Json& j, UiEvent<Args...>& event, FieldContext& context) {
        return FieldTraits<std::vector<MethodCall>>::read(j, event.calls, context);
    }
    static Json write(const UiEvent<Args...>& event) {
        return FieldTraits<std::vector<MethodCall>>::write(event.calls);
    }
    static void copy(const UiEvent<Args...>& from, UiEvent<Args...>& to, const CloneMap& map) {
        FieldTraits<std::vector<MethodCall>>::copy(from.calls, to.calls, map);
    }
};

}  // namespace engine
