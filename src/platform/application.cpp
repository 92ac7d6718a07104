#include "platform/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "platform/log.h"

extern char** environ;

namespace pelorin {

namespace {

// "C", "POSIX" and "C.UTF-8" name no language: the next variable decides.
bool NamesNoLanguage(const std::string& locale) {
    return locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0 || locale.rfind("POSIX.", 0) == 0;
}

}  // namespace

std::string Application::LanguageFromLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"}, {"fr", "French"},   {"de", "German"},  {"ru", "Russian"},
        {"ja", "Japanese"}, {"zh", "ChineseSimplified"}, {"ar", "Arabic"}, {"es", "Spanish"},
        {"it", "Italian"}, {"pt", "Portuguese"}, {"ko", "Korean"}, {"vi", "Vietnamese"},
    };
    for (auto& [c, name] : kNames)
        if (code == c) return name;
    return "Unknown";
}

std::string Application::SystemLanguage() const {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && !NamesNoLanguage(v)) return LanguageFromLocale(v);
    }
    return "English";
}

bool Application::IsWebAddress(const std::string& address) {
    std::string head;
    for (char c : address.substr(0, 8)) head += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t scheme = head.rfind("https://", 0) == 0 ? 8 : head.rfind("http://", 0) == 0 ? 7 : 0;
    return scheme > 0 && address.size() > scheme;
}

void Application::OpenURL(const std::string& address) {
    // Only web pages: a file, a script or another program's scheme handed to the opener could run
    // anything. (This also keeps out what would reach xdg-open as an option.)
    if (!IsWebAddress(address)) {
        Log::Warning("not opening the address " + Log::Quote(address) + ": only http: and https: addresses are opened");
        return;
    }
    if (urlOpener_) {
        urlOpener_(address);
        return;
    }
    // Spawned directly with the address as one argument: no shell ever sees it.
    pid_t pid;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning("could not open " + Log::Quote(address) + ": xdg-open is not available");
        return;
    }
    // xdg-open may take a while to hand over to the browser; a detached thread waits for it so
    // the frame never blocks and no zombie is left behind.
    try {
        std::thread([pid] {
            int status;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        int status;
        waitpid(pid, &status, WNOHANG);
    }
}

}  // namespace pelorin
