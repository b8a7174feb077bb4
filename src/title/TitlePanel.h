#pragma once
// A page of the title menu. One class per page, in src/title or src/season; its object is the
// page, which the menu frame (TitleScreenScript) shows and hides, one page at a time. Adding a
// page:
//   1. Derive from TitlePanel. Build() makes the page's widgets under object() and sets the
//      title button map's first control for it; the page starts hidden.
//   2. Set `statusText` and `firstControl` (when its first control is selected in controller
//      mode); override FirstControl() to name it, Opened() for what each opening does beyond
//      showing it, StepBack() when back or Escape from the page goes somewhere other than the
//      main menu, and TitleStarted() for what the page does as the title scene starts.
//   3. In BuildTitleScene: `auto* p = main->AddPanel<YourPanel>("pageName");` and put the page
//      in the TitleScreenScript field the frame and the button map know it by (main->options =
//      p->object(), ...).
//   4. Its button on the main menu calls main->Open(*p), through the operation named for it.
// The panel's own creation callbacks do not run while its page is hidden: Build() is where it
// is wired.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

namespace kestrune {

class TitleScreenScript;

// When an opening page selects its first control (controller mode only).
enum class FirstControlSelect { None, AtOnce, AfterDelay };

class TitlePanel : public plat::Component {
public:
    plat::Ref<TitleScreenScript> main;
    std::string statusText;  // shown on the status line while open; empty leaves it as it is
    FirstControlSelect firstControl = FirstControlSelect::None;

    virtual void Build() = 0;
    virtual plat::Selectable* FirstControl() const { return nullptr; }
    // After the frame has shown the page and set the status line, before the first control is
    // selected.
    virtual void Opened() {}
    // One step back while the page is shown: true when the page went somewhere itself, false to
    // let the frame return to the main menu.
    virtual bool StepBack() { return false; }
    // Once, as the title scene starts, after the frame's own start.
    virtual void TitleStarted() {}
};

}  // namespace kestrune
