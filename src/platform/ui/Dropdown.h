#pragma once
// A choice of one option from a list. The caption shows the chosen option when the value is
// set (or RefreshShownValue is called); adding options leaves the caption as it is. A click or
// submit opens the list; while it is open the up and down moves walk the options, submit picks
// the highlighted one and cancel closes it. The open list lies just below the dropdown, one row
// per option (first at the top), each row the size of the dropdown's own screen rectangle; it
// takes the next pointer press wherever it falls: a press on a row picks that option, any other
// press only closes the list, as a press beside an open menu does. One list is open at a time.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CancelHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SubmitHandler.h"
#include "platform/ui/UiEvent.h"

namespace kestrune::plat {

class Image;
class Text;

class Dropdown : public Selectable, public SubmitHandler, public CancelHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };

    Ref<Text> captionText;
    Ref<Image> captionImage;
    UiEvent<int> onValueChanged;

    const std::vector<OptionData>& options() const { return options_; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);

    int value() const { return value_; }
    // Kept within the options (0 when there are none); listeners run when it changes.
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();

    bool expanded() const { return expanded_; }
    int highlightedOption() const { return highlighted_; }
    void Show();
    void Hide();
    // Screen rectangle of option `index` in the open list; false while closed, off the list or
    // when the dropdown is not on the screen.
    bool ItemScreenRect(int index, Rect& out) const;
    // The option under a screen point in the open list, or -1.
    int ItemAt(Vector2 screen) const;
    // A pointer press while the list is open (the event system hands it over first).
    void OnListPointerDown(Vector2 screen);

    void OnDisable() override;
    void OnMove(const UiEventData& event) override;
    void OnPointerClick(const UiEventData& event) override;
    void OnSubmit(const UiEventData& event) override;
    void OnCancel(const UiEventData& event) override;

private:
    void Set(int v, bool notify);

    std::vector<OptionData> options_;
    int value_ = 0;
    int highlighted_ = 0;
    bool expanded_ = false;
};

}  // namespace kestrune::plat
