/*
 * Forwards quit requests to the engine while counting them, and hands an address to the handler
 * only once its form has been checked.
 */
#include "platform/render/Application.h"

#include <cctype>

#include "platform/core/Engine.h"

namespace kestrune::plat {

void Application::Quit() {
    ++quitRequests_;
    engine_->Quit();
}

bool Application::IsWebAddress(const std::string& url) {
    if (url.size() > 2048) return false;
    std::string lower;
    for (char c : url) {
        // std::tolower needs a non-negative value, and char may be signed.
        const auto u = static_cast<unsigned char>(c);
        // No blanks, controls or quotes: the address must stay one argument of one command.
        if (u <= 0x20 || u == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
        lower += static_cast<char>(std::tolower(u));
    }
    size_t rest;
    if (lower.rfind("https://", 0) == 0)
        rest = 8;
    else if (lower.rfind("http://", 0) == 0)
        rest = 7;
    else
        return false;
    return url.size() > rest && url[rest] != '/';  // a host must follow
}

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        std::string shown = url.substr(0, 200);
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        Log("Web address refused: " + shown);
        return false;
    }
    openedUrls_.push_back(url);
    // With no handler the recorded address counts as opened; a handler's false does not remove it
    // from the list.
    return openUrlHandler ? openUrlHandler(url) : true;
}

}  // namespace kestrune::plat
