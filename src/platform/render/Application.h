#pragma once
// The running application: quitting and opening web pages. Headless, both are recorded; the
// desktop back end sets `openUrlHandler` to hand addresses to the user's browser.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/System.h"

namespace kestrune::plat {

class Application : public System {
public:
    // Ends the run after the current frame.
    void Quit();
    int quitRequests() const { return quitRequests_; }

    // Only plain http and https addresses are passed on: the address may come from stored or
    // modded data and must never be able to start a program or open a local file. Refused
    // addresses are logged and return false.
    bool OpenURL(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    static bool IsWebAddress(const std::string& url);

    std::function<bool(const std::string& url)> openUrlHandler;

private:
    int quitRequests_ = 0;
    std::vector<std::string> openedUrls_;
};

}  // namespace kestrune::plat
