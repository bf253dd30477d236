#include "support/update_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/test_paths.h"

namespace sorvanta::testing {

UpdateServerProcess::UpdateServerProcess(const std::filesystem::path& tree,
                                         const std::vector<std::string>& slow,
                                         const std::vector<std::string>& loops) {
    int out[2];
    if (::pipe(out) != 0) return;
    std::vector<std::string> args = {"python3", (sourceDir() / "tools" / "serve-updates").string()};
    for (const std::string& path : slow) args.insert(args.end(), {"--slow", path});
    for (const std::string& path : loops) args.insert(args.end(), {"--loop", path});
    args.insert(args.end(), {tree.string(), "0"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const int devnull = ::open("/dev/null", O_WRONLY);
        if (devnull >= 0) ::dup2(devnull, STDERR_FILENO);
        ::execvp("python3", argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    if (pid_ < 0) {
        ::close(out[0]);
        return;
    }
    // The first line is the address.
    std::string line;
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
    ::close(out[0]);
    if (line.rfind("http://127.0.0.1:", 0) == 0) address_ = line;
}

UpdateServerProcess::~UpdateServerProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
}

bool makeServerTree(const std::filesystem::path& data, const std::filesystem::path& out) {
    const std::string command = "python3 '" +
                                (sourceDir() / "tools" / "make-server-tree").string() + "' '" +
                                data.string() + "' '" + out.string() + "' >/dev/null";
    return std::system(command.c_str()) == 0;
}

}  // namespace sorvanta::testing
