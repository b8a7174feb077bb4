#pragma once
// A choice of one option from a list. The caption shows the chosen option when the value is
// set (or RefreshShownValue is called); adding options leaves the caption as it is. A click or
// submit opens the list; while it is open the up and down moves walk the options, submit picks
// the highlighted one and cancel closes it.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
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
