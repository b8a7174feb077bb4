#pragma once
// The listeners of a widget's event (a button's click, a toggle's change). A listener is a
// function, or a binding: a named operation of a component with a bound argument, called as
// target->OnEvent(operation, argument), which is how scene data wires controls to the game's
// public operations. Listeners run in the order they were added; a binding whose component is
// gone is skipped.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"

namespace kestrune::plat {

template <class... Args>
class UiEvent {
public:
    using Callback = std::function<void(Args...)>;

    // Each returns an id for RemoveListener.
    int AddListener(Callback callback) {
        Listener l;
        l.id = nextId_++;
        l.call = std::move(callback);
        listeners_.push_back(std::move(l));
        return listeners_.back().id;
    }
    int AddListener(Ref<Component> target, std::string operation, int argument = 0) {
        Listener l;
        l.id = nextId_++;
        l.target = std::move(target);
        l.operation = std::move(operation);
        l.argument = argument;
        l.bound = true;
        listeners_.push_back(std::move(l));
        return listeners_.back().id;
    }
    // A binding that passes the event's own value (a toggle's new state, a dropdown's index).
    int AddValueListener(Ref<Component> target, std::string operation)
        requires(sizeof...(Args) == 1 && (std::is_integral_v<std::decay_t<Args>> && ...))
    {
        int id = AddListener(std::move(target), std::move(operation), 0);
        listeners_.back().passValue = true;
        return id;
    }

    void RemoveListener(int id) {
        for (size_t i = 0; i < listeners_.size(); ++i)
            if (listeners_[i].id == id) {
                listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        // A listener may add or remove listeners; those changes apply from the next call.
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot) {
            if (!l.bound) {
                if (l.call) l.call(args...);
                continue;
            }
            Component* c = l.target.get();
            if (!c) continue;
            int arg = l.argument;
            if constexpr (sizeof...(Args) == 1 && (std::is_arithmetic_v<std::decay_t<Args>> && ...))
                if (l.passValue) arg = static_cast<int>((args, ...));
            if (!c->OnEvent(l.operation, arg)) Log("UI operation not handled: " + l.operation);
        }
    }

private:
    struct Listener {
        int id = 0;
        Callback call;
        Ref<Component> target;
        std::string operation;
        int argument = 0;
        bool bound = false;
        bool passValue = false;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace kestrune::plat
