#pragma once
// Helpers for tests that drive screens: find a widget by its object path, click it, read its
// text, list what is shown. A path is matched whole ("Canvas/matchupWindow/startButton") or by
// its last names ("matchupWindow/startButton"); the first match in hierarchy order wins, hidden
// objects included.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"

namespace kestrune::plat {

enum class ClickResult { Clicked, NotFound, Hidden, NotInteractable, NoControl, Covered };

class UiTest {
public:
    static Object* Find(Engine& engine, std::string_view path);
    template <class T>
    static T* Find(Engine& engine, std::string_view path) {
        Object* o = Find(engine, path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Clicks the control at `path` as a tap on it would, but without needing its rectangle on
    // the screen: refused when it is missing, hidden, has no control or cannot be used.
    static ClickResult Click(Engine& engine, std::string_view path);
    // A real pointer click at the centre of the widget's rectangle through hit testing:
    // Covered when something else on top takes it.
    static ClickResult Tap(Engine& engine, std::string_view path);

    // The text of a Text at `path`, else of the first shown Text below it (a button's label).
    static std::optional<std::string> ReadText(Engine& engine, std::string_view path);

    // Paths of every shown object under a canvas that carries a widget (graphic or control),
    // canvases top-most first, each in drawing order.
    static std::vector<std::string> ListShown(Engine& engine);

    static const char* Describe(ClickResult r);
};

}  // namespace kestrune::plat
