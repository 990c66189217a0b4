#include "support/Programm.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace voba::test {

int fuehreAus(std::vector<std::string> argumente, std::string const& ausgabe, std::string const& fehlerAusgabe,
              std::filesystem::path const& arbeitsVerzeichnis) {
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    posix_spawn_file_actions_addopen(&umleitung, STDOUT_FILENO, ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&umleitung, STDERR_FILENO, fehlerAusgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    if (!arbeitsVerzeichnis.empty()) posix_spawn_file_actions_addchdir_np(&umleitung, arbeitsVerzeichnis.c_str());
    std::vector<char*> argv;
    for (std::string& argument : argumente) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t kind = 0;
    int const fehler = posix_spawn(&kind, argv[0], &umleitung, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&umleitung);
    if (fehler != 0) return -1;
    int status = 0;
    if (waitpid(kind, &status, 0) != kind || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace voba::test
