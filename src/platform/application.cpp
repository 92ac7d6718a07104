#include "platform/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdlib>

#include "platform/log.h"

extern char** environ;

namespace pelorin {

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
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") return LanguageFromLocale(v);
    }
    return "English";
}

void Application::OpenURL(const std::string& address) {
    // Spawned directly with the address as one argument: no shell ever sees it.
    pid_t pid;
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Warning("could not open " + address + ": xdg-open is not available");
        return;
    }
    // Reap it without blocking the frame: xdg-open returns quickly, the browser lives on.
    int status;
    waitpid(pid, &status, WNOHANG);
}

}  // namespace pelorin
